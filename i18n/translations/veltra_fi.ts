<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fi_FI" sourcelanguage="en_US">
    <context>
        <name>TvMain</name>
        <message>
            <source>Update</source>
            <translation>Päivitä</translation>
        </message>
        <message>
            <source>Preferences</source>
            <translation>Asetukset</translation>
        </message>
        <message>
            <source>About</source>
            <translation>Tietoja</translation>
        </message>
        <message>
            <source>Time Sync</source>
            <translation>Ajan synkronointi</translation>
        </message>
        <message>
            <source>Please press the power button, after checking the power of glucose meter is turned off.</source>
            <translation>Tarkista, että verensokerimittarin virta on katkaistu, ja paina sitten virtapainiketta.</translation>
        </message>
    </context>
    <context>
        <name>TGlucoseEvent</name>
        <message>
            <source>Pre-meal</source>
            <translation>Ennen ateriaa</translation>
        </message>
        <message>
            <source>Post-meal</source>
            <translation>Aterian jälkeen</translation>
        </message>
    </context>
</TS>
