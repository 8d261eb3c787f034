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
        <message>
            <source>Login to Veltra DMS</source>
            <translation>Logga in i Veltra DMS</translation>
        </message>
        <message>
            <source>Password:</source>
            <translation>Lösenord:</translation>
        </message>
        <message>
            <source>The stored password cannot be read, so the program cannot be unlocked.</source>
            <translation>Det sparade lösenordet kan inte läsas, så programmet kan inte låsas upp.</translation>
        </message>
        <message>
            <source>The program cannot start because its database cannot be used. The file was not changed.</source>
            <translation>Programmet kan inte starta eftersom dess databas inte kan användas. Filen har inte ändrats.</translation>
        </message>
        <message>
            <source>Some settings could not be read; their defaults are used until they are changed.</source>
            <translation>Vissa inställningar kunde inte läsas; standardvärdena används tills de ändras.</translation>
        </message>
        <message>
            <source>The blood glucose meter could not be read. Lift it off the NFC reader and lay it down again.</source>
            <translation>Blodsockermätaren kunde inte läsas. Lyft den från NFC-läsaren och lägg på den igen.</translation>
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
            <translation>Glukos</translation>
        </message>
        <message>
            <source>Last update</source>
            <translation>Senast uppdaterad</translation>
        </message>
        <message>
            <source>Other</source>
            <translation>Övrigt</translation>
        </message>
        <message>
            <source>Target</source>
            <translation>Mål</translation>
        </message>
        <message>
            <source>Gender</source>
            <translation>Kön</translation>
        </message>
        <message>
            <source>Female</source>
            <translation>Kvinna</translation>
        </message>
        <message>
            <source>Male</source>
            <translation>Man</translation>
        </message>
        <message>
            <source>Type1</source>
            <translation>Typ 1</translation>
        </message>
        <message>
            <source>Type2</source>
            <translation>Typ 2</translation>
        </message>
        <message>
            <source>Total</source>
            <translation>Totalt</translation>
        </message>
        <message>
            <source>Graph</source>
            <translation>Diagram</translation>
        </message>
    </context>
    <context>
        <name>TDB</name>
        <message>
            <source>The setting could not be saved to the database, so the previous setting is kept.</source>
            <translation>Inställningen kunde inte sparas i databasen, så den tidigare inställningen behålls.</translation>
        </message>
    </context>
    <context>
        <name>TExportFile</name>
        <message>
            <source>The folder %1 could not be created.</source>
            <translation>Mappen %1 kunde inte skapas.</translation>
        </message>
        <message>
            <source>The file %1 could not be written: %2</source>
            <translation>Filen %1 kunde inte skrivas: %2</translation>
        </message>
    </context>
</TS>
