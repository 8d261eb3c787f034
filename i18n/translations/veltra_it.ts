<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT" sourcelanguage="en_US">
    <context>
        <name>TvMain</name>
        <message>
            <source>Update</source>
            <translation>Aggiorna</translation>
        </message>
        <message>
            <source>Preferences</source>
            <translation>Preferenze</translation>
        </message>
        <message>
            <source>About</source>
            <translation>Informazioni</translation>
        </message>
        <message>
            <source>Time Sync</source>
            <translation>Sincronizza ora</translation>
        </message>
        <message>
            <source>Please press the power button, after checking the power of glucose meter is turned off.</source>
            <translation>Verificare che il glucometro sia spento, quindi premere il pulsante di accensione.</translation>
        </message>
    </context>
    <context>
        <name>TGlucoseEvent</name>
        <message>
            <source>Pre-meal</source>
            <translation>Pre-pasto</translation>
        </message>
        <message>
            <source>Post-meal</source>
            <translation>Post-pasto</translation>
        </message>
    </context>
</TS>
