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
        <message>
            <source>The blood glucose meter could not be read. Lift it off the NFC reader and lay it down again.</source>
            <translation>Impossibile leggere il glucometro. Sollevarlo dal lettore NFC e appoggiarlo di nuovo.</translation>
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
    <context>
        <name>Ti18n</name>
        <message>
            <source>Hypo</source>
            <translation>Ipo</translation>
        </message>
        <message>
            <source>Hyper</source>
            <translation>Iper</translation>
        </message>
        <message>
            <source>Glucose</source>
            <translation>Glicemia</translation>
        </message>
        <message>
            <source>Last update</source>
            <translation>Ultimo aggiornamento</translation>
        </message>
        <message>
            <source>Other</source>
            <translation>Altro</translation>
        </message>
        <message>
            <source>Target</source>
            <translation>Obiettivo</translation>
        </message>
        <message>
            <source>Gender</source>
            <translation>Sesso</translation>
        </message>
        <message>
            <source>Female</source>
            <translation>Femmina</translation>
        </message>
        <message>
            <source>Male</source>
            <translation>Maschio</translation>
        </message>
        <message>
            <source>Type1</source>
            <translation>Tipo 1</translation>
        </message>
        <message>
            <source>Type2</source>
            <translation>Tipo 2</translation>
        </message>
        <message>
            <source>Total</source>
            <translation>Totale</translation>
        </message>
        <message>
            <source>Graph</source>
            <translation>Grafico</translation>
        </message>
    </context>
    <context>
        <name>TDB</name>
        <message>
            <source>The setting could not be saved to the database, so the previous setting is kept.</source>
            <translation>Impossibile salvare l&apos;impostazione nel database: viene mantenuta l&apos;impostazione precedente.</translation>
        </message>
    </context>
    <context>
        <name>TExportFile</name>
        <message>
            <source>The folder %1 could not be created.</source>
            <translation>Impossibile creare la cartella %1.</translation>
        </message>
        <message>
            <source>The file %1 could not be written: %2</source>
            <translation>Impossibile scrivere il file %1: %2</translation>
        </message>
    </context>
</TS>
