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
        <message>
            <source>Login to Veltra DMS</source>
            <translation>Accesso a Veltra DMS</translation>
        </message>
        <message>
            <source>Password:</source>
            <translation>Password:</translation>
        </message>
        <message>
            <source>The stored password cannot be read, so the program cannot be unlocked.</source>
            <translation>Impossibile leggere la password memorizzata: il programma non può essere sbloccato.</translation>
        </message>
        <message>
            <source>The program cannot start because its database cannot be used. The file was not changed.</source>
            <translation>Il programma non può avviarsi perché il database non è utilizzabile. Il file non è stato modificato.</translation>
        </message>
        <message>
            <source>Some settings could not be read; their defaults are used until they are changed.</source>
            <translation>Alcune impostazioni non sono leggibili; verranno usati i valori predefiniti finché non saranno modificate.</translation>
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
