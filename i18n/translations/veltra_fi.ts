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
        <message>
            <source>Login to Veltra DMS</source>
            <translation>Kirjaudu Veltra DMS -ohjelmaan</translation>
        </message>
        <message>
            <source>Password:</source>
            <translation>Salasana:</translation>
        </message>
        <message>
            <source>The stored password cannot be read, so the program cannot be unlocked.</source>
            <translation>Tallennettua salasanaa ei voi lukea, joten ohjelman lukitusta ei voi avata.</translation>
        </message>
        <message>
            <source>The program cannot start because its database cannot be used. The file was not changed.</source>
            <translation>Ohjelma ei voi käynnistyä, koska sen tietokantaa ei voi käyttää. Tiedostoa ei muutettu.</translation>
        </message>
        <message>
            <source>Some settings could not be read; their defaults are used until they are changed.</source>
            <translation>Joitakin asetuksia ei voitu lukea; niiden oletusarvoja käytetään, kunnes ne muutetaan.</translation>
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
