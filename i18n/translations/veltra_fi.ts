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
        <message>
            <source>The blood glucose meter could not be read. Lift it off the NFC reader and lay it down again.</source>
            <translation>Verensokerimittaria ei voitu lukea. Nosta mittari pois NFC-lukijalta ja aseta se takaisin lukijalle.</translation>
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
    <context>
        <name>Ti18n</name>
        <message>
            <source>Hypo</source>
            <translation>Hypo</translation>
        </message>
        <message>
            <source>Hyper</source>
            <translation>Hyper</translation>
        </message>
        <message>
            <source>Glucose</source>
            <translation>Glukoosi</translation>
        </message>
        <message>
            <source>Last update</source>
            <translation>Viimeisin päivitys</translation>
        </message>
        <message>
            <source>Other</source>
            <translation>Muu</translation>
        </message>
        <message>
            <source>Target</source>
            <translation>Tavoite</translation>
        </message>
        <message>
            <source>Gender</source>
            <translation>Sukupuoli</translation>
        </message>
        <message>
            <source>Female</source>
            <translation>Nainen</translation>
        </message>
        <message>
            <source>Male</source>
            <translation>Mies</translation>
        </message>
        <message>
            <source>Type1</source>
            <translation>Tyyppi 1</translation>
        </message>
        <message>
            <source>Type2</source>
            <translation>Tyyppi 2</translation>
        </message>
        <message>
            <source>Total</source>
            <translation>Yhteensä</translation>
        </message>
        <message>
            <source>Graph</source>
            <translation>Kaavio</translation>
        </message>
    </context>
    <context>
        <name>TDB</name>
        <message>
            <source>The setting could not be saved to the database, so the previous setting is kept.</source>
            <translation>Asetusta ei voitu tallentaa tietokantaan, joten edellinen asetus säilyy.</translation>
        </message>
    </context>
    <context>
        <name>TExportFile</name>
        <message>
            <source>The folder %1 could not be created.</source>
            <translation>Kansiota %1 ei voitu luoda.</translation>
        </message>
        <message>
            <source>The file %1 could not be written: %2</source>
            <translation>Tiedostoa %1 ei voitu kirjoittaa: %2</translation>
        </message>
    </context>
</TS>
