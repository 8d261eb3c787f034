<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sv_SE" sourcelanguage="en_US">
    <context>
        <name>TvMain</name>
        <message>
            <source>Update</source>
            <translation>Uppdatera</translation>
        </message>
        <message>
            <source>Preferences</source>
            <translation>Inställningar</translation>
        </message>
        <message>
            <source>About</source>
            <translation>Om</translation>
        </message>
        <message>
            <source>Time Sync</source>
            <translation>Tidssynkronisering</translation>
        </message>
        <message>
            <source>Please press the power button, after checking the power of glucose meter is turned off.</source>
            <translation>Kontrollera att blodsockermätaren är avstängd och tryck sedan på strömknappen.</translation>
        </message>
    </context>
    <context>
        <name>TGlucoseEvent</name>
        <message>
            <source>Pre-meal</source>
            <translation>Före måltid</translation>
        </message>
        <message>
            <source>Post-meal</source>
            <translation>Efter måltid</translation>
        </message>
    </context>
</TS>
