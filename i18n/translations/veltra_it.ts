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
            <translation>Sincronizza orario</translation>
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
        <message>
            <source>Close the other program, then download the meter again.</source>
            <translation>Chiudere l&apos;altro programma, quindi scaricare di nuovo i dati dal glucometro.</translation>
        </message>
        <message>
            <source>The readings of this download could not be stored because the database file cannot be written (it is read-only).</source>
            <translation>Impossibile salvare le misurazioni di questo scaricamento perché non è possibile scrivere nel file del database (è di sola lettura).</translation>
        </message>
        <message>
            <source>Make the database file writable (ask whoever looks after this computer), then download the meter again.</source>
            <translation>Rendere scrivibile il file del database (rivolgersi a chi gestisce questo computer), quindi scaricare di nuovo i dati dal glucometro.</translation>
        </message>
        <message>
            <source>The readings of this download could not be stored because the database lists this meter for more than one patient, so it is not clear whose readings they are.</source>
            <translation>Impossibile salvare le misurazioni di questo scaricamento perché nel database questo glucometro risulta assegnato a più di un paziente e non è chiaro a chi appartengano le misurazioni.</translation>
        </message>
        <message>
            <source>Have the meter removed from the patient it does not belong to (ask whoever looks after the database), then download the meter again.</source>
            <translation>Far rimuovere il glucometro dal paziente a cui non appartiene (rivolgersi a chi gestisce il database), quindi scaricare di nuovo i dati dal glucometro.</translation>
        </message>
        <message>
            <source>The readings of this download could not be stored because the database reported an error.</source>
            <translation>Impossibile salvare le misurazioni di questo scaricamento perché il database ha segnalato un errore.</translation>
        </message>
        <message>
            <source>Check that the disk has free space and the database file is in place, then download the meter again.</source>
            <translation>Verificare che il disco abbia spazio libero e che il file del database sia al suo posto, quindi scaricare di nuovo i dati dal glucometro.</translation>
        </message>
        <message>
            <source>They are still on the meter, and nothing of this download was stored.</source>
            <translation>Le misurazioni sono ancora nel glucometro e nulla di questo scaricamento è stato salvato.</translation>
        </message>
        <message>
            <source>The meter&apos;s clock looks wrong: a reading of this download is dated %1, which cannot be right. The readings were stored with the dates the meter gave them.</source>
            <translation>L&apos;orologio del glucometro sembra errato: una misurazione di questo scaricamento è datata %1, il che non può essere corretto. Le misurazioni sono state salvate con le date fornite dal glucometro.</translation>
        </message>
        <message>
            <source>Set the meter&apos;s clock to this computer&apos;s time now (Time Sync)?</source>
            <translation>Impostare ora l&apos;orologio del glucometro sull&apos;ora di questo computer (Sincronizza orario)?</translation>
        </message>
        <message>
            <source>Readings not stored</source>
            <translation>Misurazioni non salvate</translation>
        </message>
        <message>
            <source>Meter clock</source>
            <translation>Orologio del glucometro</translation>
        </message>
        <message>
            <source>Meter cable</source>
            <translation>Cavo del glucometro</translation>
        </message>
        <message>
            <source>The serial port of the meter cable cannot be opened: this user account has no permission to use it.

Install the program&apos;s package, whose device rule lets the logged-in user use the meter cable, then unplug the cable and plug it in again. Or ask the administrator to add this account to the dialout group, then log in again.</source>
            <translation>Impossibile aprire la porta seriale del cavo del glucometro: questo account utente non ha il permesso di usarla.

Installare il pacchetto del programma, la cui regola per i dispositivi consente all&apos;utente connesso di usare il cavo del glucometro, quindi scollegare e ricollegare il cavo. In alternativa, chiedere all&apos;amministratore di aggiungere l&apos;account al gruppo dialout e accedere di nuovo.</translation>
        </message>
        <message>
            <source>The program is locked with a password, but the stored password cannot be read, so no password can unlock it.</source>
            <translation>Il programma è bloccato da una password, ma non è possibile leggere la password salvata: nessuna password può sbloccarlo.</translation>
        </message>
        <message>
            <source>This happens when the settings file that holds the key of the stored password (%1) was deleted or replaced, when the program runs under another user account, or when the stored password was damaged.</source>
            <translation>Succede quando il file delle impostazioni che contiene la chiave della password salvata (%1) è stato eliminato o sostituito, quando il programma viene eseguito con un altro account utente oppure quando la password salvata è danneggiata.</translation>
        </message>
        <message>
            <source>The readings are not lost. Whoever owns the database file %1 can remove the lock as the README of the program describes under &quot;Removing the password lock&quot;, then start the program and set a new password in Preferences.</source>
            <translation>Le misurazioni non sono andate perse. Il proprietario del file di database %1 può rimuovere il blocco come descritto nella sezione &quot;Removing the password lock&quot; del README del programma, quindi avviare il programma e impostare una nuova password nelle preferenze.</translation>
        </message>
        <message>
            <source>The readings of this download could not be stored because another program is using the database.</source>
            <translation>Impossibile salvare le misurazioni di questo scaricamento perché un altro programma sta usando il database.</translation>
        </message>
        <message>
            <source>Veltra DMS is already running and is busy (a transfer with a meter, or an open dialog), so it was not closed. Its window has been brought to the front.</source>
            <translation>Veltra DMS è già in esecuzione ed è occupato (un trasferimento con il glucometro o una finestra di dialogo aperta), quindi non è stato chiuso. La sua finestra è stata portata in primo piano.</translation>
        </message>
        <message>
            <source>Home page</source>
            <translation>Sito web</translation>
        </message>
        <message>
            <source>Opens the Orvane home page in the web browser.</source>
            <translation>Apre il sito web di Orvane nel browser.</translation>
        </message>
        <message>
            <source>Video guides</source>
            <translation>Video guide</translation>
        </message>
        <message>
            <source>Opens the video guides of Veltra DMS in the web browser.</source>
            <translation>Apre le video guide di Veltra DMS nel browser.</translation>
        </message>
    </context>
    <context>
        <name>TGlucoseEvent</name>
        <message>
            <source>Pre-meal</source>
            <translation>Prima del pasto</translation>
        </message>
        <message>
            <source>Post-meal</source>
            <translation>Dopo il pasto</translation>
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
            <comment>meal marker</comment>
            <translation>Altro</translation>
        </message>
        <message>
            <source>Other</source>
            <comment>diabetes type</comment>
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
            <comment>statistics row</comment>
            <translation>Totale</translation>
        </message>
        <message>
            <source>Total</source>
            <comment>whole period</comment>
            <translation>Intero periodo</translation>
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
            <translation>Pasto</translation>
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
        <message>
            <source>Logbook</source>
            <translation>Diario</translation>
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
        <message>
            <source>Glucose chart</source>
            <translation>Grafico della glicemia</translation>
        </message>
        <message>
            <source>From %1 to %2: %3 readings, lowest %4, highest %5, average %6 %7; %8 below the target range, %9 above it.</source>
            <translation>Dal %1 al %2: %3 misurazioni, minima %4, massima %5, media %6 %7; %8 sotto l&apos;intervallo obiettivo, %9 sopra.</translation>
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
        <message>
            <source>Days per page</source>
            <translation>Giorni per pagina</translation>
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
        <name>TvGlucoseAnalyser</name>
        <message>
            <source>Analysis period: </source>
            <translation>Periodo di analisi: </translation>
        </message>
        <message>
            <source>Readings in the period</source>
            <translation>Misurazioni del periodo</translation>
        </message>
        <message>
            <source>Readings analysed</source>
            <translation>Misurazioni analizzate</translation>
        </message>
        <message>
            <source>Control solution tests, left out of the analysis</source>
            <translation>Test con soluzione di controllo, esclusi dall&apos;analisi</translation>
        </message>
        <message>
            <source>Avg</source>
            <translation>Media</translation>
        </message>
        <message>
            <source>Min</source>
            <translation>Min</translation>
        </message>
        <message>
            <source>Max</source>
            <translation>Max</translation>
        </message>
        <message>
            <source>SD</source>
            <translation>Deviazione standard</translation>
        </message>
        <message>
            <source>Count of measurement</source>
            <translation>Numero di misurazioni</translation>
        </message>
        <message>
            <source>Hypo</source>
            <translation>Ipo</translation>
        </message>
        <message>
            <source>Other</source>
            <comment>in-range count</comment>
            <translation>Obiettivo</translation>
        </message>
        <message>
            <source>Hyper</source>
            <translation>Iper</translation>
        </message>
        <message>
            <source>Count</source>
            <translation>Totale</translation>
        </message>
        <message>
            <source>Statistics</source>
            <translation>Statistiche</translation>
        </message>
    </context>
    <context>
        <name>TfrDeviceList</name>
        <message>
            <source>Product</source>
            <translation>Prodotto</translation>
        </message>
        <message>
            <source>Serial no</source>
            <translation>Numero di serie</translation>
        </message>
        <message>
            <source>New</source>
            <translation>Nuovo</translation>
        </message>
        <message>
            <source>Device list</source>
            <translation>Glucometri</translation>
        </message>
    </context>
    <context>
        <name>TvAboutDlg</name>
        <message>
            <source>About</source>
            <translation>Informazioni</translation>
        </message>
        <message>
            <source>This program is provided by Orvane, Inc.</source>
            <translation>Programma fornito da Orvane, Inc.</translation>
        </message>
        <message>
            <source>Ok</source>
            <translation>OK</translation>
        </message>
    </context>
    <context>
        <name>TvSimpleUserEditDlg</name>
        <message>
            <source>First name</source>
            <translation>Nome</translation>
        </message>
        <message>
            <source>Last name</source>
            <translation>Cognome</translation>
        </message>
        <message>
            <source>Target glucose</source>
            <translation>Glicemia obiettivo</translation>
        </message>
        <message>
            <source>Device list</source>
            <translation>Glucometri</translation>
        </message>
        <message>
            <source>Ok</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Annulla</translation>
        </message>
        <message>
            <source>User Information</source>
            <translation>Dati del paziente</translation>
        </message>
        <message>
            <source>Hypo</source>
            <translation>Ipo</translation>
        </message>
        <message>
            <source>Hyper</source>
            <translation>Iper</translation>
        </message>
    </context>
    <context>
        <name>TvUserEdigDlg</name>
        <message>
            <source>First name</source>
            <translation>Nome</translation>
        </message>
        <message>
            <source>Last name</source>
            <translation>Cognome</translation>
        </message>
        <message>
            <source>Ok</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Annulla</translation>
        </message>
        <message>
            <source>e-mail</source>
            <translation>E-mail</translation>
        </message>
        <message>
            <source>Gender</source>
            <translation>Sesso</translation>
        </message>
        <message>
            <source>Birthdate</source>
            <translation>Data di nascita</translation>
        </message>
        <message>
            <source>Height</source>
            <translation>Altezza</translation>
        </message>
        <message>
            <source>Weight</source>
            <translation>Peso</translation>
        </message>
        <message>
            <source>Diabetic type</source>
            <translation>Tipo di diabete</translation>
        </message>
        <message>
            <source>Diabetic since</source>
            <translation>Data della diagnosi</translation>
        </message>
        <message>
            <source>Target glucose</source>
            <translation>Glicemia obiettivo</translation>
        </message>
        <message>
            <source>Device list</source>
            <translation>Glucometri</translation>
        </message>
        <message>
            <source>Phone</source>
            <translation>Telefono</translation>
        </message>
        <message>
            <source>User Infomation</source>
            <translation>Dati del paziente</translation>
        </message>
        <message>
            <source>Hypo</source>
            <translation>Ipo</translation>
        </message>
        <message>
            <source>Hyper</source>
            <translation>Iper</translation>
        </message>
        <message>
            <source>Height unit</source>
            <translation>Unità dell&apos;altezza</translation>
        </message>
        <message>
            <source>Weight unit</source>
            <translation>Unità del peso</translation>
        </message>
    </context>
    <context>
        <name>TvUserInfo</name>
        <message>
            <source>e-mail</source>
            <translation>E-mail</translation>
        </message>
        <message>
            <source>Gender</source>
            <translation>Sesso</translation>
        </message>
        <message>
            <source>Birthdate</source>
            <translation>Data di nascita</translation>
        </message>
        <message>
            <source>Height</source>
            <translation>Altezza</translation>
        </message>
        <message>
            <source>Weight</source>
            <translation>Peso</translation>
        </message>
        <message>
            <source>Diabetic type</source>
            <translation>Tipo di diabete</translation>
        </message>
        <message>
            <source>Diabetic since</source>
            <translation>Data della diagnosi</translation>
        </message>
        <message>
            <source>Target glucose</source>
            <translation>Glicemia obiettivo</translation>
        </message>
        <message>
            <source>Device list</source>
            <translation>Glucometri</translation>
        </message>
        <message>
            <source>Last updated -</source>
            <translation>Ultimo aggiornamento -</translation>
        </message>
    </context>
    <context>
        <name>TvUserEditDlgBase</name>
        <message>
            <source>The patient could not be saved because another program is using the database. Close the other program, then press Ok again.</source>
            <translation>Impossibile salvare i dati del paziente perché un altro programma sta usando il database. Chiudere l&apos;altro programma, quindi premere di nuovo OK.</translation>
        </message>
        <message>
            <source>The patient could not be saved because the database file cannot be written (it is read-only).</source>
            <translation>Impossibile salvare i dati del paziente perché il file del database non è scrivibile (è di sola lettura).</translation>
        </message>
        <message>
            <source>The patient could not be saved because the database reported an error.</source>
            <translation>Impossibile salvare i dati del paziente perché il database ha segnalato un errore.</translation>
        </message>
        <message>
            <source>Nothing of this change was stored.</source>
            <translation>Nessuna parte di questa modifica è stata salvata.</translation>
        </message>
        <message>
            <source>The birth date does not exist. Choose another day.</source>
            <translation>La data di nascita non esiste. Scegliere un altro giorno.</translation>
        </message>
        <message>
            <source>The diagnosis date does not exist. Choose another day.</source>
            <translation>La data della diagnosi non esiste. Scegliere un altro giorno.</translation>
        </message>
        <message>
            <source>Enter both bounds of the target range as numbers in %1.</source>
            <translation>Inserire entrambi i limiti dell&apos;intervallo obiettivo come numeri in %1.</translation>
        </message>
        <message>
            <source>Patient not saved</source>
            <translation>Paziente non salvato</translation>
        </message>
        <message>
            <source>Required: the patient is saved with both names.</source>
            <translation>Obbligatorio: il paziente viene salvato solo con nome e cognome.</translation>
        </message>
    </context>
    <context>
        <name>TvUserGlucose</name>
        <message>
            <source>Reading the patient&apos;s readings…</source>
            <translation>Lettura delle misurazioni del paziente in corso…</translation>
        </message>
        <message>
            <source>Create New User</source>
            <translation>Crea nuovo paziente</translation>
        </message>
        <message>
            <source>Create new user to add the data.</source>
            <translation>Crea un nuovo paziente a cui aggiungere i dati.</translation>
        </message>
        <message>
            <source>Add to existing user</source>
            <translation>Aggiungi a paziente esistente</translation>
        </message>
        <message>
            <source>Add data to an existing user.</source>
            <translation>Aggiunge i dati a un paziente esistente.</translation>
        </message>
        <message>
            <source>Print current data set as a Report.</source>
            <translation>Stampa i dati correnti come referto.</translation>
        </message>
        <message>
            <source>Export Logbook as a Excel file format.</source>
            <translation>Esporta il diario in formato Excel.</translation>
        </message>
        <message>
            <source>Export Logbook as a CSV file format.</source>
            <translation>Esporta il diario in formato CSV.</translation>
        </message>
        <message>
            <source>Delete current data.</source>
            <translation>Elimina i dati correnti.</translation>
        </message>
        <message>
            <source>Returned to User List</source>
            <translation>Torna all&apos;elenco pazienti</translation>
        </message>
        <message>
            <source>There are unsaved changes on this logbook. Continue?</source>
            <translation>Il diario contiene modifiche non salvate. Continuare?</translation>
        </message>
        <message>
            <source>Logbook and chart</source>
            <translation>Diario e grafico</translation>
        </message>
        <message>
            <source>Ranges and profile</source>
            <translation>Intervalli e profilo</translation>
        </message>
        <message>
            <source>Report</source>
            <translation>Referto</translation>
        </message>
        <message>
            <source>Export to Excel</source>
            <translation>Esporta in Excel</translation>
        </message>
        <message>
            <source>Export to CSV</source>
            <translation>Esporta in CSV</translation>
        </message>
        <message>
            <source>Discard these readings</source>
            <translation>Scarta queste misurazioni</translation>
        </message>
        <message>
            <source>Enter edits the patient&apos;s details.</source>
            <translation>Invio modifica i dati del paziente.</translation>
        </message>
    </context>
    <context>
        <name>TvUserListForm</name>
        <message>
            <source>Search User</source>
            <translation>Cerca paziente</translation>
        </message>
        <message>
            <source>Name</source>
            <translation>Nome</translation>
        </message>
        <message>
            <source>Last Update</source>
            <translation>Ultimo aggiornamento</translation>
        </message>
        <message>
            <source>Sort by</source>
            <translation>Ordina per</translation>
        </message>
        <message>
            <source>Patient details</source>
            <translation>Dati del paziente</translation>
        </message>
        <message>
            <source>Data Count</source>
            <translation>Numero di misurazioni</translation>
        </message>
        <message>
            <source>Export all patients</source>
            <translation>Esporta tutti i pazienti</translation>
        </message>
        <message>
            <source>Saves the readings of all patients in one spreadsheet file (%1).</source>
            <translation>Salva le misurazioni di tutti i pazienti in un unico file di foglio di calcolo (%1).</translation>
        </message>
        <message>
            <source>Open</source>
            <translation>Apri</translation>
        </message>
        <message>
            <source>Report</source>
            <translation>Referto</translation>
        </message>
        <message>
            <source>Edit</source>
            <translation>Modifica</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>Elimina</translation>
        </message>
        <message>
            <source>Patients</source>
            <translation>Pazienti</translation>
        </message>
        <message>
            <source>Press Space to choose the order of the list.</source>
            <translation>Premere la barra spaziatrice per scegliere l&apos;ordine dell&apos;elenco.</translation>
        </message>
        <message>
            <source>Enter opens the patient&apos;s readings, F2 edits the patient, Delete deletes the patient.</source>
            <translation>Invio apre le misurazioni del paziente, F2 modifica il paziente, Canc elimina il paziente.</translation>
        </message>
        <message>
            <source>Search</source>
            <translation>Cerca</translation>
        </message>
    </context>
    <context>
        <name>TvUserListSelectDlg</name>
        <message>
            <source>Search User</source>
            <translation>Cerca paziente</translation>
        </message>
        <message>
            <source>Name</source>
            <translation>Nome</translation>
        </message>
        <message>
            <source>Last Update</source>
            <translation>Ultimo aggiornamento</translation>
        </message>
        <message>
            <source>Add to existing user</source>
            <translation>Aggiungi a un paziente esistente</translation>
        </message>
        <message>
            <source>Ok</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Annulla</translation>
        </message>
        <message>
            <source>Birthdate</source>
            <translation>Data di nascita</translation>
        </message>
        <message>
            <source>Data Count</source>
            <translation>Numero di misurazioni</translation>
        </message>
        <message>
            <source>Search</source>
            <translation>Cerca</translation>
        </message>
        <message>
            <source>Patients</source>
            <translation>Pazienti</translation>
        </message>
    </context>
    <context>
        <name>TvGlucoseExportDlg</name>
        <message>
            <source>Export glucose data</source>
            <translation>Esporta dati glicemia</translation>
        </message>
        <message>
            <source>Output File</source>
            <translation>File di output</translation>
        </message>
        <message>
            <source>Save to File</source>
            <translation>Salva su file</translation>
        </message>
        <message>
            <source>Send an Email</source>
            <translation>Invia per e-mail</translation>
        </message>
        <message>
            <source>Data Selection</source>
            <translation>Selezione dati</translation>
        </message>
        <message>
            <source>Graph Period</source>
            <translation>Periodo del grafico</translation>
        </message>
        <message>
            <source>Complete Period</source>
            <translation>Periodo completo</translation>
        </message>
        <message>
            <source>Output Format</source>
            <translation>Formato di output</translation>
        </message>
        <message>
            <source>Excel</source>
            <translation>Excel</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Annulla</translation>
        </message>
        <message>
            <source>Excel File Format(*.xls)</source>
            <translation>Formato file Excel (*.xls)</translation>
        </message>
        <message>
            <source>CSV File Format(*.csv)</source>
            <translation>Formato file CSV (*.csv)</translation>
        </message>
        <message>
            <source>Nothing was saved. Choose another folder or check that the disk or memory stick is present and has room, then try again.</source>
            <translation>Non è stato salvato nulla. Scegliere un&apos;altra cartella o verificare che il disco o la chiavetta USB sia collegato e abbia spazio, quindi riprovare.</translation>
        </message>
        <message>
            <source>The e-mail was not prepared.</source>
            <translation>Impossibile preparare l&apos;e-mail.</translation>
        </message>
        <message>
            <source>Custome Period</source>
            <translation>Periodo personalizzato</translation>
        </message>
        <message>
            <source>File name</source>
            <translation>Nome del file</translation>
        </message>
        <message>
            <source>Browse</source>
            <translation>Sfoglia</translation>
        </message>
        <message>
            <source>Choose the file to save to</source>
            <translation>Scegli il file in cui salvare</translation>
        </message>
        <message>
            <source>First day</source>
            <translation>Primo giorno</translation>
        </message>
        <message>
            <source>Last day</source>
            <translation>Ultimo giorno</translation>
        </message>
    </context>
    <context>
        <name>TvFileWorkCompleteDlg</name>
        <message>
            <source>Operation complete</source>
            <translation>Operazione completata</translation>
        </message>
        <message>
            <source>Path:</source>
            <translation>Percorso:</translation>
        </message>
        <message>
            <source>Open</source>
            <translation>Apri</translation>
        </message>
        <message>
            <source>Open Folder</source>
            <translation>Apri cartella</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Chiudi</translation>
        </message>
    </context>
    <context>
        <name>TMailHandOff</name>
        <message>
            <source>No folder for the e-mail attachment could be made: %1</source>
            <translation>Impossibile creare la cartella per l&apos;allegato e-mail: %1</translation>
        </message>
        <message>
            <source>xdg-email is not installed.</source>
            <translation>xdg-email non è installato.</translation>
        </message>
        <message>
            <source>%1 could not be started.</source>
            <translation>Impossibile avviare %1.</translation>
        </message>
        <message>
            <source>The e-mail could not be handed to the mail program: %1</source>
            <translation>Impossibile passare l&apos;e-mail al programma di posta: %1</translation>
        </message>
    </context>
    <context>
        <name>TvDeviceDownloadMgrDlg</name>
        <message>
            <source>Device Download Manager</source>
            <translation>Scaricamento dei dati dal glucometro</translation>
        </message>
        <message>
            <source>The measurement data from connected devivce synchronizes to the application&apos;s database.  This process will take some time.</source>
            <translation>Le misurazioni del glucometro collegato vengono sincronizzate nel database dell&apos;applicazione. L&apos;operazione richiederà qualche istante.</translation>
        </message>
        <message>
            <source>Status :</source>
            <translation>Stato:</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Chiudi</translation>
        </message>
        <message>
            <source>Downloading data from connected device...</source>
            <translation>Scaricamento dei dati dal glucometro collegato in corso...</translation>
        </message>
        <message>
            <source>Download data synchronization to database...</source>
            <translation>Sincronizzazione dei dati scaricati nel database in corso...</translation>
        </message>
        <message>
            <source>Synchronization finished.</source>
            <translation>Sincronizzazione completata.</translation>
        </message>
        <message>
            <source>Download failed: it ended before the meter had sent everything (cable pulled or meter switched off). Nothing was stored from this download. Plug the meter in again to download its readings.</source>
            <translation>Scaricamento non riuscito: si è interrotto prima che il glucometro inviasse tutti i dati (cavo scollegato o glucometro spento). Nulla di questo scaricamento è stato salvato. Ricollegare il glucometro per scaricarne le misurazioni.</translation>
        </message>
    </context>
    <context>
        <name>TvDeviceWriteIDDlg</name>
        <message>
            <source>Data Load from the Glucose Meter.</source>
            <translation>Caricamento dati dal glucometro</translation>
        </message>
        <message>
            <source>Load complete of all data from the glucose meter</source>
            <translation>Tutti i dati del glucometro sono stati caricati</translation>
        </message>
        <message>
            <source>Please press power button of the glucose meter to give the Device-ID.</source>
            <translation>Premere il pulsante di accensione del glucometro per assegnargli l&apos;ID dispositivo.</translation>
        </message>
        <message>
            <source>Operation completed successfully .If you want date and time correction, please press the power button</source>
            <translation>Operazione completata. Per correggere data e ora, premere il pulsante di accensione.</translation>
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
        <name>TvDeviceWriteDateDlg</name>
        <message>
            <source>Ok</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Annulla</translation>
        </message>
        <message>
            <source>Date and time synchronization</source>
            <translation>Sincronizzazione data/ora</translation>
        </message>
        <message>
            <source>Device date and time synchronization</source>
            <translation>Sincronizzazione data/ora del glucometro</translation>
        </message>
        <message>
            <source>Please press power button of the glucose meter for date and time correction</source>
            <translation>Premere il pulsante di accensione del glucometro per correggere data e ora.</translation>
        </message>
    </context>
    <context>
        <name>TvPreferencesDlg</name>
        <message>
            <source>Preferences</source>
            <translation>Preferenze</translation>
        </message>
        <message>
            <source>Glucose</source>
            <translation>Glicemia</translation>
        </message>
        <message>
            <source>Unit:</source>
            <translation>Unità:</translation>
        </message>
        <message>
            <source>Hypo:</source>
            <translation>Ipo:</translation>
        </message>
        <message>
            <source>Hyper:</source>
            <translation>Iper:</translation>
        </message>
        <message>
            <source>Invalid value</source>
            <translation>Valore non valido</translation>
        </message>
        <message>
            <source>Localization</source>
            <translation>Lingua e formati</translation>
        </message>
        <message>
            <source>Language :</source>
            <translation>Lingua:</translation>
        </message>
        <message>
            <source>Date format:</source>
            <translation>Formato data:</translation>
        </message>
        <message>
            <source>Time format:</source>
            <translation>Formato ora:</translation>
        </message>
        <message>
            <source>Reset to default date/time format</source>
            <translation>Ripristina formato data/ora predefinito</translation>
        </message>
        <message>
            <source>Account</source>
            <translation>Account</translation>
        </message>
        <message>
            <source>Option:</source>
            <translation>Opzione:</translation>
        </message>
        <message>
            <source>Application lockout</source>
            <translation>Blocco del programma</translation>
        </message>
        <message>
            <source>Password:</source>
            <translation>Password:</translation>
        </message>
        <message>
            <source>Re-enter password:</source>
            <translation>Ripeti la password:</translation>
        </message>
        <message>
            <source>Invalid password</source>
            <translation>Password non valida</translation>
        </message>
        <message>
            <source>Graph</source>
            <translation>Grafico</translation>
        </message>
        <message>
            <source>Y-Axis:</source>
            <translation>Asse Y:</translation>
        </message>
        <message>
            <source>Auto Range</source>
            <translation>Intervallo automatico</translation>
        </message>
        <message>
            <source>Layout:</source>
            <translation>Layout:</translation>
        </message>
        <message>
            <source>One page with every chart</source>
            <translation>Tutti i grafici in una pagina</translation>
        </message>
        <message>
            <source>Charts on tabs</source>
            <translation>Grafici su schede</translation>
        </message>
        <message>
            <source>Ok</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Annulla</translation>
        </message>
        <message>
            <source>yyyy/mm/dd</source>
            <translation>aaaa/mm/gg</translation>
        </message>
        <message>
            <source>mm/dd/yyyy</source>
            <translation>mm/gg/aaaa</translation>
        </message>
        <message>
            <source>dd/mm/yyyy</source>
            <translation>gg/mm/aaaa</translation>
        </message>
        <message>
            <source>The password is asked for each time the program starts. It does not encrypt the readings: whoever can open the database file can read them. The password is kept only as a check value, never in a form that can be read back; leave both fields empty to keep the current password.</source>
            <translation>La password viene chiesta a ogni avvio del programma. Il blocco non cifra le misurazioni: chiunque possa aprire il file del database può leggerle. La password è conservata solo come valore di verifica, mai in una forma che si possa rileggere; lasciare vuoti entrambi i campi per mantenere la password attuale.</translation>
        </message>
        <message>
            <source>Backups...</source>
            <translation>Backup...</translation>
        </message>
        <message>
            <source>Database</source>
            <translation>Database</translation>
        </message>
        <message>
            <source>Database:</source>
            <translation>Database:</translation>
        </message>
        <message>
            <source>This computer</source>
            <translation>Questo computer</translation>
        </message>
        <message>
            <source>Clinic server</source>
            <translation>Server della clinica</translation>
        </message>
        <message>
            <source>Server address:</source>
            <translation>Indirizzo del server:</translation>
        </message>
        <message>
            <source>Test connection</source>
            <translation>Verifica connessione</translation>
        </message>
        <message>
            <source>The program never keeps the server&apos;s password: it is read from ~/.pgpass, from the file PGPASSFILE names, or from a service file.</source>
            <translation>Il programma non conserva mai la password del server: viene letta da ~/.pgpass, dal file indicato da PGPASSFILE o da un file di servizio.</translation>
        </message>
        <message>
            <source>A change applies the next time the program starts.</source>
            <translation>Una modifica ha effetto al prossimo avvio del programma.</translation>
        </message>
        <message>
            <source>Copy this computer&apos;s database to the server...</source>
            <translation>Copia il database di questo computer sul server...</translation>
        </message>
        <message>
            <source>On the clinic server its login is the lock: the server decides who may open the database, so the program&apos;s own lock cannot be set here.</source>
            <translation>Sul server della clinica il blocco è l&apos;accesso al server: è il server a decidere chi può aprire il database, quindi il blocco del programma non si può impostare qui.</translation>
        </message>
        <message>
            <source>The server address begins with postgresql://, for example postgresql://server/database?sslmode=verify-full.</source>
            <translation>L&apos;indirizzo del server inizia con postgresql://, per esempio postgresql://server/database?sslmode=verify-full.</translation>
        </message>
        <message>
            <source>Connecting to the clinic server...</source>
            <translation>Connessione al server della clinica...</translation>
        </message>
        <message>
            <source>The clinic server cannot be used: %1</source>
            <translation>Impossibile usare il server della clinica: %1</translation>
        </message>
        <message>
            <source>The clinic server answers: the connection works.</source>
            <translation>Il server della clinica risponde: la connessione funziona.</translation>
        </message>
        <message>
            <source>Copying this computer&apos;s database to the clinic server...</source>
            <translation>Copia del database di questo computer sul server della clinica...</translation>
        </message>
        <message>
            <source>Copied to the clinic server – patients: %1, blood glucose meters: %2, readings: %3. The readings per patient and per meter and their checksum agree with this computer&apos;s database, which is kept as it is.</source>
            <translation>Copiati sul server della clinica – pazienti: %1, glucometri: %2, misurazioni: %3. Il numero di misurazioni per paziente e per glucometro e il loro checksum corrispondono al database di questo computer, che resta invariato.</translation>
        </message>
        <message>
            <source>Press OK to use the clinic server from the next start. Readings downloaded on this computer before then are not on the server.</source>
            <translation>Premere OK per usare il server della clinica dal prossimo avvio. Le misurazioni scaricate su questo computer prima di allora non sono sul server.</translation>
        </message>
        <message>
            <source>The database on the clinic server already holds data, so nothing was copied: this computer&apos;s database goes only into an empty one.</source>
            <translation>Il database sul server della clinica contiene già dati, quindi non è stato copiato nulla: il database di questo computer va solo in un database vuoto.</translation>
        </message>
        <message>
            <source>This computer&apos;s database was not copied to the clinic server; nothing was kept there.</source>
            <translation>Il database di questo computer non è stato copiato sul server della clinica; lì non è stato conservato nulla.</translation>
        </message>
        <message>
            <source>Copied to the clinic server.</source>
            <translation>Copiato sul server della clinica.</translation>
        </message>
        <message>
            <source>Not copied.</source>
            <translation>Non copiato.</translation>
        </message>
        <message>
            <source>Nothing was saved.</source>
            <translation>Non è stato salvato nulla.</translation>
        </message>
        <message>
            <source>The database choice could not be kept, so the next start opens the same database as this one.</source>
            <translation>Impossibile conservare la scelta del database: il prossimo avvio apre lo stesso database di questo.</translation>
        </message>
        <message>
            <source>This computer&apos;s database is opened from the next start.</source>
            <translation>Dal prossimo avvio si apre il database di questo computer.</translation>
        </message>
        <message>
            <source>The clinic server is opened from the next start.</source>
            <translation>Dal prossimo avvio si apre il server della clinica.</translation>
        </message>
        <message>
            <source>Open this computer&apos;s database now? The window closes and opens again on it.</source>
            <translation>Aprire ora il database di questo computer? La finestra si chiude e si riapre su di esso.</translation>
        </message>
        <message>
            <source>Open the clinic server now? The window closes and opens again on it.</source>
            <translation>Aprire ora il server della clinica? La finestra si chiude e si riapre sul server.</translation>
        </message>
    </context>
    <context>
        <name>TvGlucoseReportDlgChart</name>
        <message>
            <source>Meal analysis</source>
            <translation>Analisi dei pasti</translation>
        </message>
        <message>
            <source>Integrated Analysis</source>
            <translation>Analisi complessiva</translation>
        </message>
        <message>
            <source>Hypo analysis</source>
            <translation>Analisi ipo</translation>
        </message>
        <message>
            <source>Hyper analysis</source>
            <translation>Analisi iper</translation>
        </message>
        <message>
            <source>Name</source>
            <translation>Nome</translation>
        </message>
        <message>
            <source>Birthdate</source>
            <translation>Data di nascita</translation>
        </message>
        <message>
            <source>Date of service</source>
            <translation>Data della visita</translation>
        </message>
        <message>
            <source>Glucose graph</source>
            <translation>Grafico della glicemia</translation>
        </message>
        <message>
            <source>Target</source>
            <comment>target range, heading of the legend</comment>
            <translation>Intervallo obiettivo</translation>
        </message>
        <message>
            <source>Target</source>
            <comment>count of readings in the target range</comment>
            <translation>Obiettivo</translation>
        </message>
        <message>
            <source>Hypo</source>
            <translation>Ipo</translation>
        </message>
        <message>
            <source>Hyper</source>
            <translation>Iper</translation>
        </message>
        <message>
            <source>Analysis matrix</source>
            <translation>Tabella di analisi</translation>
        </message>
        <message>
            <source>Avg</source>
            <translation>Media</translation>
        </message>
        <message>
            <source>Min</source>
            <translation>Min</translation>
        </message>
        <message>
            <source>Max</source>
            <translation>Max</translation>
        </message>
        <message>
            <source>SD</source>
            <translation>Dev. standard</translation>
        </message>
        <message>
            <source>Measurement count</source>
            <translation>Numero di misurazioni</translation>
        </message>
        <message>
            <source>Sum</source>
            <translation>Totale</translation>
        </message>
        <message>
            <source>Note</source>
            <translation>Nota</translation>
        </message>
        <message>
            <source>Orvane, Inc. | 2100 Lakeside Drive, Suite 300 | Bellevue, WA 98004 | USA</source>
            <translation>Orvane, Inc. | 2100 Lakeside Drive, Suite 300 | Bellevue, WA 98004 | USA</translation>
        </message>
        <message>
            <source>Device serial-no</source>
            <translation>Numero di serie del glucometro</translation>
        </message>
        <message>
            <source>Meal Analysis</source>
            <translation>Analisi dei pasti</translation>
        </message>
        <message>
            <source>Hypo Analysis</source>
            <translation>Analisi ipo</translation>
        </message>
        <message>
            <source>Hyper Analysis</source>
            <translation>Analisi iper</translation>
        </message>
    </context>
    <context>
        <name>TvGlucoseReportNoteDlg</name>
        <message>
            <source>&lt;Note&gt;</source>
            <translation>&lt;Nota&gt;</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Annulla</translation>
        </message>
    </context>
    <context>
        <name>TvGlucosePrintDlg</name>
        <message>
            <source>Print</source>
            <translation>Stampa</translation>
        </message>
        <message>
            <source>Report</source>
            <translation>Referto</translation>
        </message>
        <message>
            <source>Printer Properties</source>
            <translation>Proprietà stampante</translation>
        </message>
        <message>
            <source>Quality:</source>
            <translation>Qualità:</translation>
        </message>
        <message>
            <source>Embedded Font</source>
            <translation>Incorpora caratteri</translation>
        </message>
        <message>
            <source>Report Settings</source>
            <translation>Impostazioni referto</translation>
        </message>
        <message>
            <source>Edit Note</source>
            <translation>Modifica nota</translation>
        </message>
        <message>
            <source>Header / Footer Settings</source>
            <translation>Intestazione e piè di pagina</translation>
        </message>
        <message>
            <source>Preview Settings</source>
            <translation>Impostazioni anteprima</translation>
        </message>
        <message>
            <source>Page width</source>
            <translation>Larghezza pagina</translation>
        </message>
        <message>
            <source>Whole page</source>
            <translation>Pagina intera</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Chiudi</translation>
        </message>
        <message>
            <source>Save as PDF</source>
            <translation>Salva come PDF</translation>
        </message>
        <message>
            <source>Save as JPG</source>
            <translation>Salva come JPG</translation>
        </message>
        <message>
            <source>Send e-mail (PDF)</source>
            <translation>Invia e-mail (PDF)</translation>
        </message>
        <message>
            <source>Send e-mail (JPG)</source>
            <translation>Invia e-mail (JPG)</translation>
        </message>
        <message>
            <source>No printer is installed.</source>
            <translation>Nessuna stampante installata.</translation>
        </message>
        <message>
            <source>The report could not be printed on %1.</source>
            <translation>Impossibile stampare il referto su %1.</translation>
        </message>
        <message>
            <source>JPEG Image Format (*.jpg *.jpeg)</source>
            <translation>Immagine JPEG (*.jpg *.jpeg)</translation>
        </message>
        <message>
            <source>The report could not be written to %1.</source>
            <translation>Impossibile salvare il referto in %1.</translation>
        </message>
        <message>
            <source>Done</source>
            <translation>Operazione completata</translation>
        </message>
        <message>
            <source>Copy:</source>
            <translation>Copie:</translation>
        </message>
        <message>
            <source>PDF Docoument Format (*.pdf)</source>
            <translation>Documento PDF (*.pdf)</translation>
        </message>
        <message>
            <source>Adds a page with the readings in the glucose ranges, mean, SD and CV, and the daily profile.</source>
            <translation>Aggiunge una pagina con le misurazioni negli intervalli glicemici, media, deviazione standard, coefficiente di variazione e profilo giornaliero.</translation>
        </message>
        <message>
            <source>Page 2: ranges and daily profile</source>
            <translation>Pagina 2: intervalli e profilo 24 h</translation>
        </message>
        <message>
            <source>Prints the report (Ctrl+P).</source>
            <translation>Stampa il referto (Ctrl+P).</translation>
        </message>
        <message>
            <source>Choose the printer</source>
            <translation>Scegli la stampante</translation>
        </message>
        <message>
            <source>Saves the report in the chosen form (Ctrl+S).</source>
            <translation>Salva il referto nel formato scelto (Ctrl+S).</translation>
        </message>
        <message>
            <source>Choose how to save</source>
            <translation>Scegli come salvare</translation>
        </message>
        <message>
            <source>Zoom</source>
            <translation>Zoom</translation>
        </message>
        <message>
            <source>Report preview</source>
            <translation>Anteprima del referto</translation>
        </message>
        <message>
            <source>The fonts are always embedded in the PDF file.</source>
            <translation>I caratteri sono sempre incorporati nel file PDF.</translation>
        </message>
    </context>
    <context>
        <name>TfrBgImg</name>
        <message>
            <source>Background</source>
            <translation>Sfondo</translation>
        </message>
        <message>
            <source>My Photos</source>
            <translation>Immagine personale</translation>
        </message>
        <message>
            <source>Open</source>
            <translation>Apri</translation>
        </message>
        <message>
            <source>Monochrome</source>
            <translation>Tinta unita</translation>
        </message>
        <message>
            <source>Sentence</source>
            <translation>Testo</translation>
        </message>
        <message>
            <source>Display</source>
            <translation>Mostra</translation>
        </message>
        <message>
            <source>Bold</source>
            <translation>Grassetto</translation>
        </message>
        <message>
            <source>Italic</source>
            <translation>Corsivo</translation>
        </message>
        <message>
            <source>Underline</source>
            <translation>Sottolineato</translation>
        </message>
        <message>
            <source>Align left</source>
            <translation>Allinea a sinistra</translation>
        </message>
        <message>
            <source>Centre</source>
            <translation>Centra</translation>
        </message>
        <message>
            <source>Align right</source>
            <translation>Allinea a destra</translation>
        </message>
        <message>
            <source>Top</source>
            <translation>In alto</translation>
        </message>
        <message>
            <source>Middle</source>
            <translation>Al centro</translation>
        </message>
        <message>
            <source>Bottom</source>
            <translation>In basso</translation>
        </message>
        <message>
            <source>Reset Default</source>
            <translation>Ripristina predefiniti</translation>
        </message>
        <message>
            <source>All (*.png *.jpg *.jpeg *.bmp)</source>
            <translation>Tutte le immagini (*.png *.jpg *.jpeg *.bmp)</translation>
        </message>
        <message>
            <source>Portable Network Graphics (*.png)</source>
            <translation>Immagine PNG (*.png)</translation>
        </message>
        <message>
            <source>JPEG Image File (*.jpg *.jpeg)</source>
            <translation>Immagine JPEG (*.jpg *.jpeg)</translation>
        </message>
        <message>
            <source>Bitmaps (*.bmp)</source>
            <translation>Bitmap (*.bmp)</translation>
        </message>
        <message>
            <source>The picture %1 could not be read. Choose a PNG, JPEG or BMP picture.</source>
            <translation>Impossibile leggere l&apos;immagine %1. Scegliere un&apos;immagine PNG, JPEG o BMP.</translation>
        </message>
    </context>
    <context>
        <name>TvBgImgEditDlg</name>
        <message>
            <source>Header / Footer Edit</source>
            <translation>Modifica intestazione e piè di pagina</translation>
        </message>
        <message>
            <source>Header</source>
            <translation>Intestazione</translation>
        </message>
        <message>
            <source>Footer</source>
            <translation>Piè di pagina</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Annulla</translation>
        </message>
    </context>
    <context>
        <name>TvmGlucoseInsight</name>
        <message>
            <source>Very low</source>
            <translation>Molto basso</translation>
        </message>
        <message>
            <source>Low</source>
            <translation>Basso</translation>
        </message>
        <message>
            <source>In range</source>
            <translation>Nell&apos;intervallo obiettivo</translation>
        </message>
        <message>
            <source>High</source>
            <translation>Alto</translation>
        </message>
        <message>
            <source>Very high</source>
            <translation>Molto alto</translation>
        </message>
        <message>
            <source>Below range</source>
            <translation>Sotto l&apos;intervallo obiettivo</translation>
        </message>
        <message>
            <source>Above range</source>
            <translation>Sopra l&apos;intervallo obiettivo</translation>
        </message>
    </context>
    <context>
        <name>TReportPage</name>
        <message>
            <source>Glucose ranges and daily profile</source>
            <translation>Intervalli glicemici e profilo giornaliero</translation>
        </message>
    </context>
    <context>
        <name>GlucoseInsightPaint</name>
        <message>
            <source>No readings in this period</source>
            <translation>Nessuna misurazione nel periodo</translation>
        </message>
        <message>
            <source>% of readings</source>
            <translation>% delle misurazioni</translation>
        </message>
        <message>
            <source>Readings</source>
            <translation>Misurazioni</translation>
        </message>
        <message>
            <source>Consensus goals</source>
            <translation>Obiettivi di consenso</translation>
        </message>
        <message>
            <source>Fingerstick readings: shares of readings, not time in range.</source>
            <translation>Misurazioni capillari: quota delle misurazioni, non tempo nell&apos;intervallo obiettivo.</translation>
        </message>
        <message>
            <source>stable</source>
            <translation>stabile</translation>
        </message>
        <message>
            <source>unstable</source>
            <translation>instabile</translation>
        </message>
        <message>
            <source>Mean</source>
            <translation>Media</translation>
        </message>
        <message>
            <source>SD</source>
            <translation>Deviazione standard</translation>
        </message>
        <message>
            <source>CV</source>
            <translation>Coefficiente di variazione (CV)</translation>
        </message>
        <message>
            <source>Readings per day</source>
            <translation>Misurazioni al giorno</translation>
        </message>
        <message>
            <source>Days with readings</source>
            <translation>Giorni con misurazioni</translation>
        </message>
        <message>
            <source>%1 of %2</source>
            <translation>%1 su %2</translation>
        </message>
        <message>
            <source>Daily profile</source>
            <translation>Profilo giornaliero</translation>
        </message>
        <message>
            <source>Percentiles: linear interpolation between order statistics</source>
            <translation>Percentili: interpolazione lineare tra statistiche d&apos;ordine</translation>
        </message>
        <message>
            <source>Median</source>
            <translation>Mediana</translation>
        </message>
        <message>
            <source>25-75%</source>
            <translation>25-75%</translation>
        </message>
        <message>
            <source>5-95%</source>
            <translation>5-95%</translation>
        </message>
        <message>
            <source>Target range</source>
            <translation>Intervallo obiettivo</translation>
        </message>
        <message>
            <source>Single readings (hours with fewer than %1)</source>
            <translation>Singole misurazioni (ore con meno di %1)</translation>
        </message>
        <message>
            <source>control solution left out: %1</source>
            <translation>soluzione di controllo esclusa: %1</translation>
        </message>
    </context>
    <context>
        <name>TvGlucoseInsight</name>
        <message>
            <source>Period:</source>
            <translation>Periodo:</translation>
        </message>
        <message>
            <source>Glucose ranges and figures</source>
            <translation>Intervalli e valori della glicemia</translation>
        </message>
        <message>
            <source>%1: %2</source>
            <comment>a figure&apos;s name and its value</comment>
            <translation>%1: %2</translation>
        </message>
    </context>
    <context>
        <name>TStoreGuard</name>
        <message>
            <source>Patient list not loaded</source>
            <translation>Elenco pazienti non caricato</translation>
        </message>
        <message>
            <source>Patient not opened</source>
            <translation>Paziente non aperto</translation>
        </message>
        <message>
            <source>Patient not shown</source>
            <translation>Paziente non visualizzato</translation>
        </message>
        <message>
            <source>Patient not edited</source>
            <translation>Paziente non modificato</translation>
        </message>
        <message>
            <source>Patient not created</source>
            <translation>Paziente non creato</translation>
        </message>
        <message>
            <source>Patient not deleted</source>
            <translation>Paziente non eliminato</translation>
        </message>
        <message>
            <source>Action not completed</source>
            <translation>Operazione non completata</translation>
        </message>
        <message>
            <source>The program met an unexpected error, so this could not be done.</source>
            <translation>Impossibile completare l&apos;operazione: il programma ha riscontrato un errore imprevisto.</translation>
        </message>
        <message>
            <source>Try again. If it happens again, close the program and start it again.</source>
            <translation>Riprovare. Se il problema si ripete, chiudere il programma e riavviarlo.</translation>
        </message>
        <message>
            <source>Another program is using the database, so this could not be done.</source>
            <translation>Impossibile completare l&apos;operazione perché un altro programma sta usando il database.</translation>
        </message>
        <message>
            <source>Close the other program or wait until it is done, then try again.</source>
            <translation>Chiudere l&apos;altro programma o attendere che abbia terminato, quindi riprovare.</translation>
        </message>
        <message>
            <source>The database file cannot be written (it is read-only), so this could not be done.</source>
            <translation>Impossibile completare l&apos;operazione perché il file del database non è scrivibile (è di sola lettura).</translation>
        </message>
        <message>
            <source>Make the database file writable (ask whoever looks after this computer), then try again.</source>
            <translation>Rendere scrivibile il file del database (rivolgersi a chi gestisce questo computer), quindi riprovare.</translation>
        </message>
        <message>
            <source>The database reported an error, so this could not be done.</source>
            <translation>Impossibile completare l&apos;operazione perché il database ha segnalato un errore.</translation>
        </message>
        <message>
            <source>Check that the disk has free space and the database file is in place, then try again.</source>
            <translation>Verificare che il disco abbia spazio libero e che il file del database sia al suo posto, quindi riprovare.</translation>
        </message>
        <message>
            <source>The database stores a change whole or not at all: the patients and readings in it are safe.</source>
            <translation>Il database salva una modifica per intero o per niente: i pazienti e le misurazioni che contiene sono al sicuro.</translation>
        </message>
    </context>
    <context>
        <name>TvmBackupsDlg</name>
        <message>
            <source>Daily</source>
            <translation>Giornaliero</translation>
        </message>
        <message>
            <source>Before a database upgrade</source>
            <translation>Prima di un aggiornamento del database</translation>
        </message>
        <message>
            <source>Before a patient was deleted</source>
            <translation>Prima dell&apos;eliminazione di un paziente</translation>
        </message>
        <message>
            <source>Before a backup was restored</source>
            <translation>Prima del ripristino di un backup</translation>
        </message>
        <message>
            <source>Restore the backup of %1 (patients: %2, readings: %3)?</source>
            <translation>Ripristinare il backup del %1 (pazienti: %2, misurazioni: %3)?</translation>
        </message>
        <message>
            <source>The database then holds what it held at that time. Its current content is kept as a backup first, so this can be undone. The program opens the restored database at once.</source>
            <translation>Il database conterrà ciò che conteneva in quel momento. Il contenuto attuale viene prima conservato come backup, quindi l&apos;operazione si può annullare. Il programma apre subito il database ripristinato.</translation>
        </message>
        <message>
            <source>The backup was restored. The previous content of the database is kept as the backup %1.</source>
            <translation>Backup ripristinato. Il contenuto precedente del database è conservato nel backup %1.</translation>
        </message>
    </context>
    <context>
        <name>TvBackupsDlg</name>
        <message>
            <source>Backups</source>
            <translation>Backup</translation>
        </message>
        <message>
            <source>The program keeps a backup of the database every day, before an upgrade of the database and before a patient is deleted. Choose a backup to put its content back in place of the current one.</source>
            <translation>Il programma conserva un backup del database ogni giorno, prima di un aggiornamento del database e prima dell&apos;eliminazione di un paziente. Scegliere un backup per ripristinarne il contenuto al posto di quello attuale.</translation>
        </message>
        <message>
            <source>Date</source>
            <translation>Data</translation>
        </message>
        <message>
            <source>Made</source>
            <translation>Creato</translation>
        </message>
        <message>
            <source>Patients</source>
            <translation>Pazienti</translation>
        </message>
        <message>
            <source>Readings</source>
            <translation>Misurazioni</translation>
        </message>
        <message>
            <source>Restore</source>
            <translation>Ripristina</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Chiudi</translation>
        </message>
        <message>
            <source>Backups folder: %1</source>
            <translation>Cartella dei backup: %1</translation>
        </message>
        <message>
            <source>The backup could not be restored; the database is as it was.</source>
            <translation>Impossibile ripristinare il backup; il database è rimasto invariato.</translation>
        </message>
    </context>
    <context>
        <name>TStoreStart</name>
        <message>
            <source>%1, made %2 (patients: %3, readings: %4)</source>
            <translation>%1, creato il %2 (pazienti: %3, misurazioni: %4)</translation>
        </message>
        <message>
            <source>A database file from an earlier version of the program is in the working folder:
%1</source>
            <translation>Nella cartella di lavoro c&apos;è un file di database di una versione precedente del programma:
%1</translation>
        </message>
        <message>
            <source>The program keeps its database in its data folder and opens that one:
%1</source>
            <translation>Il programma tiene il database nella propria cartella dei dati e apre quello:
%1</translation>
        </message>
        <message>
            <source>The older file is left as it is. To work with it instead, start the program with --database &quot;%1&quot;.</source>
            <translation>Il file precedente resta com&apos;è. Per usarlo, avviare il programma con --database &quot;%1&quot;.</translation>
        </message>
        <message>
            <source>The program now keeps its database in its data folder, where there is none yet:
%1</source>
            <translation>Ora il programma tiene il database nella propria cartella dei dati, dove non ce n&apos;è ancora uno:
%1</translation>
        </message>
        <message>
            <source>Move the file into the data folder now? If not, the file is used where it is for this start, and you are asked again next time.</source>
            <translation>Spostare ora il file nella cartella dei dati? Altrimenti il file viene usato dove si trova per questo avvio e la domanda verrà ripetuta la prossima volta.</translation>
        </message>
        <message>
            <source>The database %1 is damaged, so the program cannot use it.</source>
            <translation>Il database %1 è danneggiato e il programma non può usarlo.</translation>
        </message>
        <message>
            <source>The newest good backup is %1.</source>
            <translation>Il backup integro più recente è %1.</translation>
        </message>
        <message>
            <source>Restore this backup? What was stored after it was made is not in it. The damaged file is kept in its folder under a name ending in &quot;.damaged&quot; and the date; it is not deleted.</source>
            <translation>Ripristinare questo backup? Ciò che è stato salvato dopo la sua creazione non è incluso. Il file danneggiato resta nella sua cartella con un nome che termina con &quot;.damaged&quot; e la data; non viene eliminato.</translation>
        </message>
        <message>
            <source>The database %1 is damaged, and there is no good backup of it to restore. The file was not changed.</source>
            <translation>Il database %1 è danneggiato e non esiste un backup integro da ripristinare. Il file non è stato modificato.</translation>
        </message>
        <message>
            <source>Keep a copy of the file and ask whoever looks after this computer to recover it (the sqlite3 tool&apos;s .recover command reads what is left).</source>
            <translation>Conservare una copia del file e chiedere a chi gestisce questo computer di recuperarlo (il comando .recover dello strumento sqlite3 legge ciò che resta).</translation>
        </message>
        <message>
            <source>The backup was restored. The damaged file is kept as %1.</source>
            <translation>Backup ripristinato. Il file danneggiato è conservato come %1.</translation>
        </message>
        <message>
            <source>The file could not be moved, so it is used where it is.</source>
            <translation>Impossibile spostare il file, quindi viene usato dove si trova.</translation>
        </message>
        <message>
            <source>This clinic server is the database chosen in Preferences. To open this computer&apos;s database instead, start the program with --database &quot;%1&quot;.</source>
            <translation>Questo server della clinica è il database scelto nelle Preferenze. Per aprire invece il database di questo computer, avviare il programma con --database &quot;%1&quot;.</translation>
        </message>
    </context>
    <context>
        <name>TvmUserListForm</name>
        <message>
            <source>Delete the patient %1 with %2 and %3?</source>
            <translation>Eliminare il paziente %1 con %2 e %3?</translation>
        </message>
        <message numerus="yes">
            <source>%n meter(s)</source>
            <translation>
                <numerusform>%n glucometro</numerusform>
                <numerusform>%n glucometri</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%n reading(s)</source>
            <translation>
                <numerusform>%n misurazione</numerusform>
                <numerusform>%n misurazioni</numerusform>
            </translation>
        </message>
        <message>
            <source>A backup of the database is made first and kept in the folder &quot;backups&quot; beside it; Preferences &gt; Backups restores it.</source>
            <translation>Prima viene creato un backup del database, conservato nella cartella &quot;backups&quot; accanto a esso; si ripristina da Preferenze &gt; Backup.</translation>
        </message>
    </context>
    <context>
        <name>TvExcelExport</name>
        <message>
            <source>Patients</source>
            <translation>Pazienti</translation>
        </message>
    </context>
    <context>
        <name>TCommandLine</name>
        <message>
            <source>No command given.</source>
            <translation>Nessun comando indicato.</translation>
        </message>
        <message>
            <source>Unknown command: %1</source>
            <translation>Comando sconosciuto: %1</translation>
        </message>
        <message>
            <source>The option --%1 does not belong to the command %2.</source>
            <translation>L&apos;opzione --%1 non appartiene al comando %2.</translation>
        </message>
        <message>
            <source>Run veltra-dms-cli --help for the commands and options.</source>
            <translation>Eseguire veltra-dms-cli --help per i comandi e le opzioni.</translation>
        </message>
        <message>
            <source>The command %1 needs %2.</source>
            <translation>Il comando %1 richiede %2.</translation>
        </message>
        <message>
            <source>Too many arguments for the command %1.</source>
            <translation>Troppi argomenti per il comando %1.</translation>
        </message>
        <message>
            <source>%1 is not a date; dates are written YYYY-MM-DD.</source>
            <translation>%1 non è una data; le date si scrivono YYYY-MM-DD.</translation>
        </message>
        <message>
            <source>--%1 takes a whole number from 1 to %2.</source>
            <translation>--%1 accetta un numero intero da 1 a %2.</translation>
        </message>
        <message>
            <source>There is no database at %1.</source>
            <translation>Nessun database in %1.</translation>
        </message>
        <message>
            <source>the database file to copy</source>
            <translation>il file di database da copiare</translation>
        </message>
        <message>
            <source>The database %1 already holds data: migrate copies a database file only into an empty database. Nothing was changed.</source>
            <translation>Il database %1 contiene già dati: migrate copia un file di database solo in un database vuoto. Non è stato modificato nulla.</translation>
        </message>
        <message>
            <source>Copied %1 patients, %2 meters and %3 readings into %4; the counts per patient and per meter and the checksum of the readings agree with the file.</source>
            <translation>Copiati %1 pazienti, %2 glucometri e %3 misurazioni in %4; il numero di misurazioni per paziente e per glucometro e il checksum delle misurazioni corrispondono al file.</translation>
        </message>
        <message>
            <source>A clinic&apos;s server: --database postgresql://HOST/DATABASE (a libpq address; the password
comes from ~/.pgpass, PGPASSFILE or a service file, never from the address).
  migrate FILE             copies the database file FILE into the empty database named by
                           --database and checks the copy (patients, meters and readings
                           counted, the readings&apos; checksum); refuses a database that holds
                           data</source>
            <translation>Server dell&apos;ambulatorio: --database postgresql://HOST/DATABASE (un indirizzo libpq; la password
si legge da ~/.pgpass, da PGPASSFILE o da un file di servizio, mai dall&apos;indirizzo).
  migrate FILE             copia il file di database FILE nel database vuoto indicato da
                           --database e verifica la copia (pazienti, glucometri e misurazioni
                           contati, checksum delle misurazioni); rifiuta un database che
                           contiene già dati</translation>
        </message>
        <message>
            <source>Note: an older database is in the working folder (%1); this command uses the data folder&apos;s. Start the window once to move it there.</source>
            <translation>Nota: nella cartella di lavoro c&apos;è un database precedente (%1); questo comando usa quello della cartella dei dati. Avviare una volta la finestra per spostarlo lì.</translation>
        </message>
        <message>
            <source>The database %1 is damaged. Run the window to restore its newest good backup, or use the command restore.</source>
            <translation>Il database %1 è danneggiato. Avviare la finestra per ripristinare il backup integro più recente, o usare il comando restore.</translation>
        </message>
        <message>
            <source>The database is locked with a password. Give it with --password-file FILE (a file only you may read) or run the command on a terminal.</source>
            <translation>Il database è bloccato da una password. Indicarla con --password-file FILE (un file leggibile solo dal proprietario) o eseguire il comando in un terminale.</translation>
        </message>
        <message>
            <source>The password is not correct.</source>
            <translation>La password non è corretta.</translation>
        </message>
        <message>
            <source>The password file %1 cannot be read.</source>
            <translation>Impossibile leggere il file della password %1.</translation>
        </message>
        <message>
            <source>The password file %1 may be read by others. Make it yours alone (chmod 600).</source>
            <translation>Il file della password %1 è leggibile da altri. Renderlo leggibile solo dal proprietario (chmod 600).</translation>
        </message>
        <message>
            <source>Password: </source>
            <translation>Password: </translation>
        </message>
        <message>
            <source>No patient matches %1.</source>
            <translation>Nessun paziente corrisponde a %1.</translation>
        </message>
        <message>
            <source>More than one patient matches %1; give the ID or more of the name:</source>
            <translation>Più pazienti corrispondono a %1; indicare l&apos;ID o una parte più lunga del nome:</translation>
        </message>
        <message>
            <source>Give either --days or --from and --to.</source>
            <translation>Indicare --days oppure --from e --to.</translation>
        </message>
        <message>
            <source>The period ends before it begins.</source>
            <translation>Il periodo finisce prima di iniziare.</translation>
        </message>
        <message>
            <source>The database %1 is sound.</source>
            <translation>Il database %1 è integro.</translation>
        </message>
        <message>
            <source>The database %1 is damaged:</source>
            <translation>Il database %1 è danneggiato:</translation>
        </message>
        <message>
            <source>Meters: %1</source>
            <translation>Glucometri: %1</translation>
        </message>
        <message>
            <source>Readings: %1 (%2 ~ %3)</source>
            <translation>Misurazioni: %1 (%2 ~ %3)</translation>
        </message>
        <message>
            <source>a patient</source>
            <translation>un paziente</translation>
        </message>
        <message>
            <source>%1 (ID %2), %3 ~ %4, %5</source>
            <translation>%1 (ID %2), %3 ~ %4, %5</translation>
        </message>
        <message>
            <source>Mean %1, SD %2, CV %3</source>
            <translation>Media %1, deviazione standard %2, CV %3</translation>
        </message>
        <message>
            <source>The command %1 needs --out FILE.</source>
            <translation>Il comando %1 richiede --out FILE.</translation>
        </message>
        <message>
            <source>The file %1 must end in .%2.</source>
            <translation>Il file %1 deve terminare con .%2.</translation>
        </message>
        <message>
            <source>Unknown language %1; the languages are ko, en, zh_CN, fi, sv and it.</source>
            <translation>Lingua sconosciuta %1; le lingue sono ko, en, zh_CN, fi, sv e it.</translation>
        </message>
        <message>
            <source>The report could not be written to %1.</source>
            <translation>Impossibile scrivere il referto in %1.</translation>
        </message>
        <message>
            <source>a patient or --all</source>
            <translation>un paziente o --all</translation>
        </message>
        <message>
            <source>The export of all patients holds every reading; it takes no period.</source>
            <translation>L&apos;esportazione di tutti i pazienti contiene tutte le misurazioni; non accetta un periodo.</translation>
        </message>
        <message>
            <source>The export of all patients is a spreadsheet (.xls).</source>
            <translation>L&apos;esportazione di tutti i pazienti è un foglio di calcolo (.xls).</translation>
        </message>
        <message numerus="yes">
            <source>%1: %n readings</source>
            <translation>
                <numerusform>%1: %n misurazione</numerusform>
                <numerusform>%1: %n misurazioni</numerusform>
            </translation>
        </message>
        <message>
            <source>the backup file</source>
            <translation>il file di backup</translation>
        </message>
        <message>
            <source>The backup %1 cannot be read.</source>
            <translation>Impossibile leggere il backup %1.</translation>
        </message>
        <message>
            <source>The backup %1 is damaged; the database was not changed.</source>
            <translation>Il backup %1 è danneggiato; il database non è stato modificato.</translation>
        </message>
        <message>
            <source>Restored. The content before the restore is kept in %1.</source>
            <translation>Ripristinato. Il contenuto precedente al ripristino è conservato in %1.</translation>
        </message>
        <message>
            <source>The program&apos;s window is running and downloads the meter itself. Close it, or download in the window.</source>
            <translation>La finestra del programma è in esecuzione e scarica i dati da sé. Chiuderla, o scaricare i dati nella finestra.</translation>
        </message>
        <message>
            <source>Downloading: %1 of %2 readings</source>
            <translation>Scaricamento dei dati: %1 di %2 misurazioni</translation>
        </message>
        <message>
            <source>The meter belongs to no patient. Nothing was stored; name the patient with --patient PATIENT.</source>
            <translation>Il glucometro non appartiene a nessun paziente. Nulla è stato salvato; indicare il paziente con --patient PATIENT.</translation>
        </message>
        <message>
            <source>The download could not be filed under the patient.</source>
            <translation>Impossibile salvare i dati scaricati per il paziente.</translation>
        </message>
        <message>
            <source>The meter went away before the end of its download. Nothing was stored; plug it in again.</source>
            <translation>Il glucometro è stato scollegato prima della fine dello scarico dei dati. Nulla è stato salvato; ricollegarlo.</translation>
        </message>
        <message>
            <source>The meter has no identity yet. Download it once in the window, which gives it one.</source>
            <translation>Il glucometro non ha ancora un ID. Scaricare i dati una volta nella finestra, che gliene assegna uno.</translation>
        </message>
        <message numerus="yes">
            <source>No meter came within %n seconds.</source>
            <translation>
                <numerusform>Nessun glucometro collegato entro %n secondo.</numerusform>
                <numerusform>Nessun glucometro collegato entro %n secondi.</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%n new readings stored for %1 (ID %2); the patient has %3 readings.</source>
            <translation>
                <numerusform>%n nuova misurazione salvata per %1 (ID %2); il paziente ha %3 misurazioni.</numerusform>
                <numerusform>%n nuove misurazioni salvate per %1 (ID %2); il paziente ha %3 misurazioni.</numerusform>
            </translation>
        </message>
        <message>
            <source>The database is busy in another program and did not become free in time. Try again when that program has finished.</source>
            <translation>Il database è occupato da un altro programma e non si è liberato in tempo. Riprovare quando quel programma ha terminato.</translation>
        </message>
        <message>
            <source>The database cannot be written: the file or its folder is read-only.</source>
            <translation>Impossibile scrivere il database: il file o la sua cartella è di sola lettura.</translation>
        </message>
        <message>
            <source>The database could not be used. Nothing was changed.</source>
            <translation>Impossibile usare il database. Nulla è stato modificato.</translation>
        </message>
        <message>
            <source>Usage: veltra-dms-cli COMMAND [ARGUMENTS] [OPTIONS]

Commands:
  list                     patients with their meters, readings, first and last reading
  show PATIENT             the readings of a patient, the statistics and the ranges
       [--from DATE --to DATE | --days N]
  download [--wait SECONDS] [--patient PATIENT]
                           waits for a meter on the cable or the NFC reader (30 s by
                           default) and stores its new readings under its patient; a meter
                           of no patient is stored under --patient (a new patient of that
                           name when none matches)
  report PATIENT --out FILE.pdf|FILE.jpg [--from DATE --to DATE | --days N]
       [--language ko|en|zh_CN|fi|sv|it] [--insight] [--note TEXT]
                           the report page of the report dialog; without a period the
                           chart&apos;s page: its number of days up to the newest reading
  export PATIENT|--all --out FILE.csv|FILE.xls [--from DATE --to DATE]
                           the files of the export dialogs (all patients: .xls only)
  backup [--out FILE]      a backup of the database (without --out, among its backups)
  restore FILE             puts a backup&apos;s content into the database, keeping the
                           current content as a backup first
  check                    the quick check of the database file

PATIENT is an ID or a name, or part of one, that only one patient matches.
Dates are written YYYY-MM-DD; --days N is the N days up to today.

Options of every command:
  --database FILE          the database file or clinic server address (default: the
                           server chosen in Preferences, else db.s3db in the program&apos;s
                           data folder)
  --password-file FILE     the password of a locked database, from a file only you may
                           read (mode 0600); without it the password is asked on the
                           terminal
  --json                   the answer as JSON with English keys
  --help, --version

Exit codes:
  0  done
  1  a file named on the command line could not be read or written
  2  unknown command or option, missing or malformed argument
  3  no patient matches, or more than one
  4  the database is locked: no password, a wrong one, or a password file others may read
  5  the database cannot be used (missing, busy in another program, read-only)
  6  no meter came within the wait
  7  the meter belongs to no patient and none was named (nothing stored), or it has no
     identity yet
  8  the program&apos;s window is running and downloads the meter itself
  9  the database, or the backup to restore, is damaged
  10 the meter went away before the end of its download (nothing stored)</source>
            <translation>Uso: veltra-dms-cli COMANDO [ARGOMENTI] [OPZIONI]

Comandi:
  list                     pazienti con i loro glucometri, numero di misurazioni, prima e
                           ultima misurazione
  show PATIENT             le misurazioni di un paziente, le statistiche e i valori per
                           intervallo
       [--from DATE --to DATE | --days N]
  download [--wait SECONDS] [--patient PATIENT]
                           attende un glucometro sul cavo o sul lettore NFC (30 s per
                           impostazione predefinita), scarica i dati e salva le nuove
                           misurazioni per il suo paziente; un glucometro senza paziente
                           viene salvato per --patient (un nuovo paziente con quel nome se
                           nessuno corrisponde)
  report PATIENT --out FILE.pdf|FILE.jpg [--from DATE --to DATE | --days N]
       [--language ko|en|zh_CN|fi|sv|it] [--insight] [--note TEXT]
                           la pagina del referto come nella finestra del referto; senza
                           periodo i giorni della pagina del grafico fino all&apos;ultima
                           misurazione
  export PATIENT|--all --out FILE.csv|FILE.xls [--from DATE --to DATE]
                           i file delle finestre di esportazione (tutti i pazienti: solo .xls)
  backup [--out FILE]      un backup del database (senza --out, tra i suoi backup)
  restore FILE             inserisce il contenuto di un backup nel database, dopo aver
                           salvato il contenuto attuale come backup
  check                    il controllo rapido del file del database

PATIENT è un ID o un nome, o parte di esso, che corrisponde a un solo paziente.
Le date si scrivono YYYY-MM-DD; --days N indica gli N giorni fino a oggi.

Opzioni di tutti i comandi:
  --database FILE          il file del database o l&apos;indirizzo del server della clinica
                           (predefinito: il server scelto nelle preferenze, altrimenti
                           db.s3db nella cartella dei dati del programma)
  --password-file FILE     la password di un database bloccato, da un file leggibile solo
                           da te (modo 0600); senza, la password viene chiesta sul terminale
  --json                   la risposta in JSON con chiavi in inglese
  --help, --version

Codici di uscita:
  0  completato
  1  impossibile leggere o scrivere un file indicato sulla riga di comando
  2  comando o opzione sconosciuti, argomento mancante o non valido
  3  nessun paziente corrisponde, o più di uno
  4  database bloccato: password assente o errata, o file della password leggibile da altri
  5  impossibile usare il database (mancante, occupato da un altro programma, di sola lettura)
  6  nessun glucometro collegato entro l&apos;attesa
  7  il glucometro non appartiene a nessun paziente e non ne è stato indicato uno (nulla
     salvato), oppure non ha ancora un ID
  8  la finestra del programma è in esecuzione e scarica i dati dal glucometro da sé
  9  il database, o il backup da ripristinare, è danneggiato
  10 il glucometro è stato scollegato prima della fine dello scarico dei dati (nulla salvato)</translation>
        </message>
    </context>
</TS>
