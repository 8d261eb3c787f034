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
        <name>TvmGlucose</name>
        <message>
            <source>Unknown</source>
            <translation>Sconosciuto</translation>
        </message>
    </context>
    <context>
        <name>TvGlucoseLogbook</name>
        <message>
            <source>DATE</source>
            <translation>DATA</translation>
        </message>
        <message>
            <source>TIME</source>
            <translation>ORA</translation>
        </message>
        <message>
            <source>Event</source>
            <translation>Indicatore pasto</translation>
        </message>
        <message>
            <source>Value</source>
            <translation>Misurazione</translation>
        </message>
        <message>
            <source>Date</source>
            <translation>Data</translation>
        </message>
        <message>
            <source>Time</source>
            <translation>Ora</translation>
        </message>
        <message>
            <source>Glucose</source>
            <translation>Glicemia</translation>
        </message>
    </context>
    <context>
        <name>TvGlucoseChart</name>
        <message>
            <source>No data to view</source>
            <translation>Nessun dato da visualizzare</translation>
        </message>
        <message>
            <source>There is no data to display.</source>
            <translation>Non ci sono dati da visualizzare.</translation>
        </message>
        <message>
            <source>Auto range</source>
            <translation>Scala automatica</translation>
        </message>
        <message>
            <source>Tab view</source>
            <translation>Vista a schede</translation>
        </message>
        <message>
            <source>Change the target range</source>
            <translation>Modifica intervallo obiettivo</translation>
        </message>
    </context>
    <context>
        <name>TfrDateNavigator</name>
        <message>
            <source>Oldest page</source>
            <translation>Pagina più vecchia</translation>
        </message>
        <message>
            <source>Older page</source>
            <translation>Pagina precedente</translation>
        </message>
        <message>
            <source>Newer page</source>
            <translation>Pagina successiva</translation>
        </message>
        <message>
            <source>Newest page</source>
            <translation>Pagina più recente</translation>
        </message>
        <message>
            <source>Page</source>
            <translation>Pagina</translation>
        </message>
        <message>
            <source>Shorter period</source>
            <translation>Periodo più breve</translation>
        </message>
        <message>
            <source>Longer period</source>
            <translation>Periodo più lungo</translation>
        </message>
        <message>
            <source>Choose the number of days per page</source>
            <translation>Scegliere il numero di giorni per pagina</translation>
        </message>
        <message>
            <source>Day</source>
            <translation>giorni</translation>
        </message>
    </context>
    <context>
        <name>TfmDateTalvexPeriodDlg</name>
        <message>
            <source>Period dialog</source>
            <translation>Selezione periodo</translation>
        </message>
        <message>
            <source>Period</source>
            <translation>Periodo</translation>
        </message>
        <message>
            <source>3 Day</source>
            <translation>3 giorni</translation>
        </message>
        <message>
            <source>7 Day</source>
            <translation>7 giorni</translation>
        </message>
        <message>
            <source>14 Day</source>
            <translation>14 giorni</translation>
        </message>
        <message>
            <source>30 Day</source>
            <translation>30 giorni</translation>
        </message>
        <message>
            <source>90 Day</source>
            <translation>90 giorni</translation>
        </message>
        <message>
            <source>Custom :</source>
            <translation>Personalizzato:</translation>
        </message>
        <message>
            <source>Day</source>
            <translation>giorni</translation>
        </message>
        <message>
            <source>Ok</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Annulla</translation>
        </message>
    </context>
    <context>
        <name>TfrDate</name>
        <message>
            <source>Year</source>
            <translation>Anno</translation>
        </message>
        <message>
            <source>Month</source>
            <translation>Mese</translation>
        </message>
        <message>
            <source>Day</source>
            <translation>Giorno</translation>
        </message>
    </context>
    <context>
        <name>TvGlucoseTabView</name>
        <message>
            <source>Graph</source>
            <translation>Grafico</translation>
        </message>
        <message>
            <source>Analysis Matrix</source>
            <translation>Tabella statistiche</translation>
        </message>
    </context>
    <context>
        <name>TvGlucoseAnalysisPlaceholder</name>
        <message>
            <source>Statistics</source>
            <translation>Statistiche</translation>
        </message>
    </context>
</TS>
