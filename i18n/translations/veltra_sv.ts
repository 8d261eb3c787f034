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
            <translation>Logga in på Veltra DMS</translation>
        </message>
        <message>
            <source>Password:</source>
            <translation>Lösenord:</translation>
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
        <message>
            <source>Close the other program, then download the meter again.</source>
            <translation>Stäng det andra programmet och hämta sedan mätvärdena från blodsockermätaren igen.</translation>
        </message>
        <message>
            <source>The readings of this download could not be stored because the database file cannot be written (it is read-only).</source>
            <translation>Mätvärdena från den här hämtningen kunde inte sparas eftersom det inte går att skriva till databasfilen (den är skrivskyddad).</translation>
        </message>
        <message>
            <source>Make the database file writable (ask whoever looks after this computer), then download the meter again.</source>
            <translation>Gör databasfilen skrivbar (fråga den som sköter datorn) och hämta sedan mätvärdena från blodsockermätaren igen.</translation>
        </message>
        <message>
            <source>The readings of this download could not be stored because the database lists this meter for more than one patient, so it is not clear whose readings they are.</source>
            <translation>Mätvärdena från den här hämtningen kunde inte sparas eftersom databasen anger den här blodsockermätaren för mer än en patient, så det är oklart vems mätvärden det är.</translation>
        </message>
        <message>
            <source>Have the meter removed from the patient it does not belong to (ask whoever looks after the database), then download the meter again.</source>
            <translation>Se till att blodsockermätaren tas bort från den patient den inte tillhör (fråga den som sköter databasen) och hämta sedan mätvärdena från blodsockermätaren igen.</translation>
        </message>
        <message>
            <source>The readings of this download could not be stored because the database reported an error.</source>
            <translation>Mätvärdena från den här hämtningen kunde inte sparas eftersom databasen rapporterade ett fel.</translation>
        </message>
        <message>
            <source>Check that the disk has free space and the database file is in place, then download the meter again.</source>
            <translation>Kontrollera att disken har ledigt utrymme och att databasfilen finns på sin plats, och hämta sedan mätvärdena från blodsockermätaren igen.</translation>
        </message>
        <message>
            <source>They are still on the meter, and nothing of this download was stored.</source>
            <translation>Mätvärdena finns kvar i blodsockermätaren, och inget från den här hämtningen har sparats.</translation>
        </message>
        <message>
            <source>The meter&apos;s clock looks wrong: a reading of this download is dated %1, which cannot be right. The readings were stored with the dates the meter gave them.</source>
            <translation>Blodsockermätarens klocka verkar gå fel: ett mätvärde i den här hämtningen är daterat %1, vilket inte kan stämma. Mätvärdena sparades med de datum som blodsockermätaren angav.</translation>
        </message>
        <message>
            <source>Set the meter&apos;s clock to this computer&apos;s time now (Time Sync)?</source>
            <translation>Vill du ställa blodsockermätarens klocka efter den här datorns tid nu (tidssynkronisering)?</translation>
        </message>
        <message>
            <source>Readings not stored</source>
            <translation>Mätvärden inte sparade</translation>
        </message>
        <message>
            <source>Meter clock</source>
            <translation>Blodsockermätarens klocka</translation>
        </message>
        <message>
            <source>Meter cable</source>
            <translation>Mätarkabel</translation>
        </message>
        <message>
            <source>The serial port of the meter cable cannot be opened: this user account has no permission to use it.

Install the program&apos;s package, whose device rule lets the logged-in user use the meter cable, then unplug the cable and plug it in again. Or ask the administrator to add this account to the dialout group, then log in again.</source>
            <translation>Mätarkabelns serieport kan inte öppnas: det här användarkontot saknar behörighet att använda den.

Installera programmets paket, vars enhetsregel låter den inloggade användaren använda mätarkabeln, och dra sedan ur kabeln och anslut den igen. Eller be administratören lägga till kontot i gruppen dialout och logga sedan in igen.</translation>
        </message>
        <message>
            <source>The program is locked with a password, but the stored password cannot be read, so no password can unlock it.</source>
            <translation>Programmet är låst med ett lösenord, men det sparade lösenordet kan inte läsas, så inget lösenord kan låsa upp det.</translation>
        </message>
        <message>
            <source>This happens when the settings file that holds the key of the stored password (%1) was deleted or replaced, when the program runs under another user account, or when the stored password was damaged.</source>
            <translation>Det händer när inställningsfilen med nyckeln till det sparade lösenordet (%1) har tagits bort eller ersatts, när programmet körs under ett annat användarkonto eller när det sparade lösenordet har skadats.</translation>
        </message>
        <message>
            <source>The readings are not lost. Whoever owns the database file %1 can remove the lock as the README of the program describes under &quot;Removing the password lock&quot;, then start the program and set a new password in Preferences.</source>
            <translation>Mätvärdena har inte gått förlorade. Den som äger databasfilen %1 kan ta bort låset enligt avsnittet &quot;Removing the password lock&quot; i programmets README och sedan starta programmet och ange ett nytt lösenord i inställningarna.</translation>
        </message>
        <message>
            <source>The readings of this download could not be stored because another program is using the database.</source>
            <translation>Mätvärdena från den här hämtningen kunde inte sparas eftersom ett annat program använder databasen.</translation>
        </message>
        <message>
            <source>Veltra DMS is already running and is busy (a transfer with a meter, or an open dialog), so it was not closed. Its window has been brought to the front.</source>
            <translation>Veltra DMS körs redan och är upptaget (en överföring med blodsockermätaren eller en öppen dialogruta), så det stängdes inte. Dess fönster har flyttats längst fram.</translation>
        </message>
        <message>
            <source>Home page</source>
            <translation>Webbplats</translation>
        </message>
        <message>
            <source>Opens the Orvane home page in the web browser.</source>
            <translation>Öppnar Orvanes webbplats i webbläsaren.</translation>
        </message>
        <message>
            <source>Video guides</source>
            <translation>Videoguider</translation>
        </message>
        <message>
            <source>Opens the video guides of Veltra DMS in the web browser.</source>
            <translation>Öppnar videoguiderna för Veltra DMS i webbläsaren.</translation>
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
            <translation>Blodsocker</translation>
        </message>
        <message>
            <source>Last update</source>
            <translation>Senast uppdaterad</translation>
        </message>
        <message>
            <source>Other</source>
            <comment>meal marker</comment>
            <translation>Övrigt</translation>
        </message>
        <message>
            <source>Other</source>
            <comment>diabetes type</comment>
            <translation>Annan</translation>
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
            <comment>statistics row</comment>
            <translation>Totalt</translation>
        </message>
        <message>
            <source>Total</source>
            <comment>whole period</comment>
            <translation>Hela perioden</translation>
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
    <context>
        <name>TvmGlucose</name>
        <message>
            <source>Unknown</source>
            <translation>Okänd</translation>
        </message>
    </context>
    <context>
        <name>TvGlucoseLogbook</name>
        <message>
            <source>DATE</source>
            <translation>DATUM</translation>
        </message>
        <message>
            <source>TIME</source>
            <translation>TID</translation>
        </message>
        <message>
            <source>Event</source>
            <translation>Måltid</translation>
        </message>
        <message>
            <source>Value</source>
            <translation>Mätvärde</translation>
        </message>
        <message>
            <source>Date</source>
            <translation>Datum</translation>
        </message>
        <message>
            <source>Time</source>
            <translation>Tid</translation>
        </message>
        <message>
            <source>Glucose</source>
            <translation>Blodsocker</translation>
        </message>
        <message>
            <source>Logbook</source>
            <translation>Loggbok</translation>
        </message>
    </context>
    <context>
        <name>TvGlucoseChart</name>
        <message>
            <source>No data to view</source>
            <translation>Inga data att visa</translation>
        </message>
        <message>
            <source>There is no data to display.</source>
            <translation>Det finns inga data att visa.</translation>
        </message>
        <message>
            <source>Auto range</source>
            <translation>Automatisk skala</translation>
        </message>
        <message>
            <source>Tab view</source>
            <translation>Flikvy</translation>
        </message>
        <message>
            <source>Change the target range</source>
            <translation>Ändra målområde</translation>
        </message>
        <message>
            <source>Glucose chart</source>
            <translation>Blodsockerdiagram</translation>
        </message>
        <message>
            <source>From %1 to %2: %3 readings, lowest %4, highest %5, average %6 %7; %8 below the target range, %9 above it.</source>
            <translation>Från %1 till %2: %3 mätvärden, lägsta %4, högsta %5, medelvärde %6 %7; %8 under målområdet, %9 över.</translation>
        </message>
    </context>
    <context>
        <name>TfrDateNavigator</name>
        <message>
            <source>Oldest page</source>
            <translation>Äldsta sidan</translation>
        </message>
        <message>
            <source>Older page</source>
            <translation>Föregående sida</translation>
        </message>
        <message>
            <source>Newer page</source>
            <translation>Nästa sida</translation>
        </message>
        <message>
            <source>Newest page</source>
            <translation>Senaste sidan</translation>
        </message>
        <message>
            <source>Page</source>
            <translation>Sida</translation>
        </message>
        <message>
            <source>Shorter period</source>
            <translation>Kortare period</translation>
        </message>
        <message>
            <source>Longer period</source>
            <translation>Längre period</translation>
        </message>
        <message>
            <source>Choose the number of days per page</source>
            <translation>Välj antal dagar per sida</translation>
        </message>
        <message>
            <source>Day</source>
            <translation>dagar</translation>
        </message>
    </context>
    <context>
        <name>TfmDateTalvexPeriodDlg</name>
        <message>
            <source>Period dialog</source>
            <translation>Välj period</translation>
        </message>
        <message>
            <source>Period</source>
            <translation>Period</translation>
        </message>
        <message>
            <source>3 Day</source>
            <translation>3 dagar</translation>
        </message>
        <message>
            <source>7 Day</source>
            <translation>7 dagar</translation>
        </message>
        <message>
            <source>14 Day</source>
            <translation>14 dagar</translation>
        </message>
        <message>
            <source>30 Day</source>
            <translation>30 dagar</translation>
        </message>
        <message>
            <source>90 Day</source>
            <translation>90 dagar</translation>
        </message>
        <message>
            <source>Custom :</source>
            <translation>Anpassad:</translation>
        </message>
        <message>
            <source>Day</source>
            <translation>dagar</translation>
        </message>
        <message>
            <source>Ok</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Avbryt</translation>
        </message>
        <message>
            <source>Days per page</source>
            <translation>Dagar per sida</translation>
        </message>
    </context>
    <context>
        <name>TfrDate</name>
        <message>
            <source>Year</source>
            <translation>År</translation>
        </message>
        <message>
            <source>Month</source>
            <translation>Månad</translation>
        </message>
        <message>
            <source>Day</source>
            <translation>Dag</translation>
        </message>
    </context>
    <context>
        <name>TvGlucoseTabView</name>
        <message>
            <source>Graph</source>
            <translation>Diagram</translation>
        </message>
        <message>
            <source>Analysis Matrix</source>
            <translation>Statistiktabell</translation>
        </message>
    </context>
    <context>
        <name>TvGlucoseAnalyser</name>
        <message>
            <source>Analysis period: </source>
            <translation>Analysperiod: </translation>
        </message>
        <message>
            <source>Readings in the period</source>
            <translation>Mätvärden i perioden</translation>
        </message>
        <message>
            <source>Readings analysed</source>
            <translation>Analyserade mätvärden</translation>
        </message>
        <message>
            <source>Control solution tests, left out of the analysis</source>
            <translation>Tester med kontrollösning, utelämnade ur analysen</translation>
        </message>
        <message>
            <source>Avg</source>
            <translation>Medelvärde</translation>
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
            <translation>Standardavvikelse</translation>
        </message>
        <message>
            <source>Count of measurement</source>
            <translation>Antal mätvärden</translation>
        </message>
        <message>
            <source>Hypo</source>
            <translation>Hypo</translation>
        </message>
        <message>
            <source>Other</source>
            <comment>in-range count</comment>
            <translation>Mål</translation>
        </message>
        <message>
            <source>Hyper</source>
            <translation>Hyper</translation>
        </message>
        <message>
            <source>Count</source>
            <translation>Totalt</translation>
        </message>
        <message>
            <source>Statistics</source>
            <translation>Statistik</translation>
        </message>
    </context>
    <context>
        <name>TfrDeviceList</name>
        <message>
            <source>Product</source>
            <translation>Produkt</translation>
        </message>
        <message>
            <source>Serial no</source>
            <translation>Serienummer</translation>
        </message>
        <message>
            <source>New</source>
            <translation>Ny</translation>
        </message>
        <message>
            <source>Device list</source>
            <translation>Mätare</translation>
        </message>
    </context>
    <context>
        <name>TvAboutDlg</name>
        <message>
            <source>About</source>
            <translation>Om</translation>
        </message>
        <message>
            <source>This program is provided by Orvane, Inc.</source>
            <translation>Programmet tillhandahålls av Orvane, Inc.</translation>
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
            <translation>Förnamn</translation>
        </message>
        <message>
            <source>Last name</source>
            <translation>Efternamn</translation>
        </message>
        <message>
            <source>Target glucose</source>
            <translation>Målblodsocker</translation>
        </message>
        <message>
            <source>Device list</source>
            <translation>Mätare</translation>
        </message>
        <message>
            <source>Ok</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Avbryt</translation>
        </message>
        <message>
            <source>User Information</source>
            <translation>Patientuppgifter</translation>
        </message>
        <message>
            <source>Hypo</source>
            <translation>Hypo</translation>
        </message>
        <message>
            <source>Hyper</source>
            <translation>Hyper</translation>
        </message>
    </context>
    <context>
        <name>TvUserEdigDlg</name>
        <message>
            <source>First name</source>
            <translation>Förnamn</translation>
        </message>
        <message>
            <source>Last name</source>
            <translation>Efternamn</translation>
        </message>
        <message>
            <source>Ok</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Avbryt</translation>
        </message>
        <message>
            <source>e-mail</source>
            <translation>E-post</translation>
        </message>
        <message>
            <source>Gender</source>
            <translation>Kön</translation>
        </message>
        <message>
            <source>Birthdate</source>
            <translation>Födelsedatum</translation>
        </message>
        <message>
            <source>Height</source>
            <translation>Längd</translation>
        </message>
        <message>
            <source>Weight</source>
            <translation>Vikt</translation>
        </message>
        <message>
            <source>Diabetic type</source>
            <translation>Diabetestyp</translation>
        </message>
        <message>
            <source>Diabetic since</source>
            <translation>Diagnosdatum</translation>
        </message>
        <message>
            <source>Target glucose</source>
            <translation>Målblodsocker</translation>
        </message>
        <message>
            <source>Device list</source>
            <translation>Mätare</translation>
        </message>
        <message>
            <source>Phone</source>
            <translation>Telefon</translation>
        </message>
        <message>
            <source>User Infomation</source>
            <translation>Patientuppgifter</translation>
        </message>
        <message>
            <source>Hypo</source>
            <translation>Hypo</translation>
        </message>
        <message>
            <source>Hyper</source>
            <translation>Hyper</translation>
        </message>
        <message>
            <source>Height unit</source>
            <translation>Enhet för längd</translation>
        </message>
        <message>
            <source>Weight unit</source>
            <translation>Enhet för vikt</translation>
        </message>
    </context>
    <context>
        <name>TvUserInfo</name>
        <message>
            <source>e-mail</source>
            <translation>E-post</translation>
        </message>
        <message>
            <source>Gender</source>
            <translation>Kön</translation>
        </message>
        <message>
            <source>Birthdate</source>
            <translation>Födelsedatum</translation>
        </message>
        <message>
            <source>Height</source>
            <translation>Längd</translation>
        </message>
        <message>
            <source>Weight</source>
            <translation>Vikt</translation>
        </message>
        <message>
            <source>Diabetic type</source>
            <translation>Diabetestyp</translation>
        </message>
        <message>
            <source>Diabetic since</source>
            <translation>Diagnosdatum</translation>
        </message>
        <message>
            <source>Target glucose</source>
            <translation>Målblodsocker</translation>
        </message>
        <message>
            <source>Device list</source>
            <translation>Mätare</translation>
        </message>
        <message>
            <source>Last updated -</source>
            <translation>Senast uppdaterad -</translation>
        </message>
    </context>
    <context>
        <name>TvUserEditDlgBase</name>
        <message>
            <source>The patient could not be saved because another program is using the database. Close the other program, then press Ok again.</source>
            <translation>Patientuppgifterna kunde inte sparas eftersom ett annat program använder databasen. Stäng det andra programmet och tryck sedan på OK igen.</translation>
        </message>
        <message>
            <source>The patient could not be saved because the database file cannot be written (it is read-only).</source>
            <translation>Patientuppgifterna kunde inte sparas eftersom databasfilen inte kan skrivas (den är skrivskyddad).</translation>
        </message>
        <message>
            <source>The patient could not be saved because the database reported an error.</source>
            <translation>Patientuppgifterna kunde inte sparas eftersom databasen rapporterade ett fel.</translation>
        </message>
        <message>
            <source>Nothing of this change was stored.</source>
            <translation>Inget av den här ändringen sparades.</translation>
        </message>
        <message>
            <source>The birth date does not exist. Choose another day.</source>
            <translation>Födelsedatumet finns inte. Välj en annan dag.</translation>
        </message>
        <message>
            <source>The diagnosis date does not exist. Choose another day.</source>
            <translation>Diagnosdatumet finns inte. Välj en annan dag.</translation>
        </message>
        <message>
            <source>Enter both bounds of the target range as numbers in %1.</source>
            <translation>Ange båda gränserna för målområdet som tal i %1.</translation>
        </message>
        <message>
            <source>Patient not saved</source>
            <translation>Patienten sparades inte</translation>
        </message>
        <message>
            <source>Required: the patient is saved with both names.</source>
            <translation>Obligatoriskt: patienten sparas först när båda namnen är ifyllda.</translation>
        </message>
    </context>
    <context>
        <name>TvUserGlucose</name>
        <message>
            <source>Reading the patient&apos;s readings…</source>
            <translation>Patientens mätvärden läses…</translation>
        </message>
        <message>
            <source>Create New User</source>
            <translation>Ny patient</translation>
        </message>
        <message>
            <source>Create new user to add the data.</source>
            <translation>Skapa en ny patient och lägg till data.</translation>
        </message>
        <message>
            <source>Add to existing user</source>
            <translation>Lägg till hos patient</translation>
        </message>
        <message>
            <source>Add data to an existing user.</source>
            <translation>Lägg till data hos en befintlig patient.</translation>
        </message>
        <message>
            <source>Print current data set as a Report.</source>
            <translation>Skriv ut aktuella data som rapport.</translation>
        </message>
        <message>
            <source>Export Logbook as a Excel file format.</source>
            <translation>Exportera loggboken i Excel-format.</translation>
        </message>
        <message>
            <source>Export Logbook as a CSV file format.</source>
            <translation>Exportera loggboken i CSV-format.</translation>
        </message>
        <message>
            <source>Delete current data.</source>
            <translation>Ta bort aktuella data.</translation>
        </message>
        <message>
            <source>Returned to User List</source>
            <translation>Tillbaka till patientlistan</translation>
        </message>
        <message>
            <source>There are unsaved changes on this logbook. Continue?</source>
            <translation>Loggboken har ändringar som inte har sparats. Fortsätta?</translation>
        </message>
        <message>
            <source>Logbook and chart</source>
            <translation>Loggbok och diagram</translation>
        </message>
        <message>
            <source>Ranges and profile</source>
            <translation>Områden och profil</translation>
        </message>
        <message>
            <source>Report</source>
            <translation>Rapport</translation>
        </message>
        <message>
            <source>Export to Excel</source>
            <translation>Exportera till Excel</translation>
        </message>
        <message>
            <source>Export to CSV</source>
            <translation>Exportera till CSV</translation>
        </message>
        <message>
            <source>Discard these readings</source>
            <translation>Kasta dessa mätvärden</translation>
        </message>
        <message>
            <source>Enter edits the patient&apos;s details.</source>
            <translation>Enter redigerar patientens uppgifter.</translation>
        </message>
    </context>
    <context>
        <name>TvUserListForm</name>
        <message>
            <source>Search User</source>
            <translation>Sök patient</translation>
        </message>
        <message>
            <source>Name</source>
            <translation>Namn</translation>
        </message>
        <message>
            <source>Last Update</source>
            <translation>Senast uppdaterad</translation>
        </message>
        <message>
            <source>Sort by</source>
            <translation>Sortera efter</translation>
        </message>
        <message>
            <source>Patient details</source>
            <translation>Patientuppgifter</translation>
        </message>
        <message>
            <source>Data Count</source>
            <translation>Antal mätvärden</translation>
        </message>
        <message>
            <source>Export all patients</source>
            <translation>Exportera alla patienter</translation>
        </message>
        <message>
            <source>Saves the readings of all patients in one spreadsheet file (%1).</source>
            <translation>Sparar alla patienters mätvärden i en kalkylbladsfil (%1).</translation>
        </message>
        <message>
            <source>Open</source>
            <translation>Öppna</translation>
        </message>
        <message>
            <source>Report</source>
            <translation>Rapport</translation>
        </message>
        <message>
            <source>Edit</source>
            <translation>Redigera</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>Ta bort</translation>
        </message>
        <message>
            <source>Patients</source>
            <translation>Patienter</translation>
        </message>
        <message>
            <source>Press Space to choose the order of the list.</source>
            <translation>Tryck på blanksteg för att välja listans ordning.</translation>
        </message>
        <message>
            <source>Enter opens the patient&apos;s readings, F2 edits the patient, Delete deletes the patient.</source>
            <translation>Enter öppnar patientens mätvärden, F2 redigerar patienten och Delete tar bort patienten.</translation>
        </message>
        <message>
            <source>Search</source>
            <translation>Sök</translation>
        </message>
    </context>
    <context>
        <name>TvUserListSelectDlg</name>
        <message>
            <source>Search User</source>
            <translation>Sök patient</translation>
        </message>
        <message>
            <source>Name</source>
            <translation>Namn</translation>
        </message>
        <message>
            <source>Last Update</source>
            <translation>Senast uppdaterad</translation>
        </message>
        <message>
            <source>Add to existing user</source>
            <translation>Lägg till hos befintlig patient</translation>
        </message>
        <message>
            <source>Ok</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Avbryt</translation>
        </message>
        <message>
            <source>Birthdate</source>
            <translation>Födelsedatum</translation>
        </message>
        <message>
            <source>Data Count</source>
            <translation>Antal mätvärden</translation>
        </message>
        <message>
            <source>Search</source>
            <translation>Sök</translation>
        </message>
        <message>
            <source>Patients</source>
            <translation>Patienter</translation>
        </message>
    </context>
    <context>
        <name>TvGlucoseExportDlg</name>
        <message>
            <source>Export glucose data</source>
            <translation>Exportera blodsockerdata</translation>
        </message>
        <message>
            <source>Output File</source>
            <translation>Utdatafil</translation>
        </message>
        <message>
            <source>Save to File</source>
            <translation>Spara till fil</translation>
        </message>
        <message>
            <source>Send an Email</source>
            <translation>Skicka som e-post</translation>
        </message>
        <message>
            <source>Data Selection</source>
            <translation>Dataurval</translation>
        </message>
        <message>
            <source>Graph Period</source>
            <translation>Diagramperiod</translation>
        </message>
        <message>
            <source>Complete Period</source>
            <translation>Hela perioden</translation>
        </message>
        <message>
            <source>Output Format</source>
            <translation>Filformat</translation>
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
            <translation>Avbryt</translation>
        </message>
        <message>
            <source>Excel File Format(*.xls)</source>
            <translation>Excel-filformat (*.xls)</translation>
        </message>
        <message>
            <source>CSV File Format(*.csv)</source>
            <translation>CSV-filformat (*.csv)</translation>
        </message>
        <message>
            <source>Nothing was saved. Choose another folder or check that the disk or memory stick is present and has room, then try again.</source>
            <translation>Ingenting sparades. Välj en annan mapp eller kontrollera att disken eller minnesstickan sitter i och har utrymme, och försök sedan igen.</translation>
        </message>
        <message>
            <source>The e-mail was not prepared.</source>
            <translation>E-postmeddelandet förbereddes inte.</translation>
        </message>
        <message>
            <source>Custome Period</source>
            <translation>Egen period</translation>
        </message>
        <message>
            <source>File name</source>
            <translation>Filnamn</translation>
        </message>
        <message>
            <source>Browse</source>
            <translation>Bläddra</translation>
        </message>
        <message>
            <source>Choose the file to save to</source>
            <translation>Välj filen att spara till</translation>
        </message>
        <message>
            <source>First day</source>
            <translation>Första dagen</translation>
        </message>
        <message>
            <source>Last day</source>
            <translation>Sista dagen</translation>
        </message>
    </context>
    <context>
        <name>TvFileWorkCompleteDlg</name>
        <message>
            <source>Operation complete</source>
            <translation>Åtgärden är klar</translation>
        </message>
        <message>
            <source>Path:</source>
            <translation>Sökväg:</translation>
        </message>
        <message>
            <source>Open</source>
            <translation>Öppna</translation>
        </message>
        <message>
            <source>Open Folder</source>
            <translation>Öppna mapp</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Stäng</translation>
        </message>
    </context>
    <context>
        <name>TMailHandOff</name>
        <message>
            <source>No folder for the e-mail attachment could be made: %1</source>
            <translation>Ingen mapp för e-postbilagan kunde skapas: %1</translation>
        </message>
        <message>
            <source>xdg-email is not installed.</source>
            <translation>xdg-email är inte installerat.</translation>
        </message>
        <message>
            <source>%1 could not be started.</source>
            <translation>%1 kunde inte startas.</translation>
        </message>
        <message>
            <source>The e-mail could not be handed to the mail program: %1</source>
            <translation>E-postmeddelandet kunde inte lämnas till e-postprogrammet: %1</translation>
        </message>
    </context>
    <context>
        <name>TvDeviceDownloadMgrDlg</name>
        <message>
            <source>Device Download Manager</source>
            <translation>Hämtning av mätvärden från blodsockermätaren</translation>
        </message>
        <message>
            <source>The measurement data from connected devivce synchronizes to the application&apos;s database.  This process will take some time.</source>
            <translation>Mätvärdena från den anslutna blodsockermätaren synkroniseras till programmets databas. Det kan ta en stund.</translation>
        </message>
        <message>
            <source>Status :</source>
            <translation>Status:</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Stäng</translation>
        </message>
        <message>
            <source>Downloading data from connected device...</source>
            <translation>Hämtar mätvärden från den anslutna blodsockermätaren...</translation>
        </message>
        <message>
            <source>Download data synchronization to database...</source>
            <translation>Synkroniserar hämtade mätvärden till databasen...</translation>
        </message>
        <message>
            <source>Synchronization finished.</source>
            <translation>Synkroniseringen är klar.</translation>
        </message>
        <message>
            <source>Download failed: it ended before the meter had sent everything (cable pulled or meter switched off). Nothing was stored from this download. Plug the meter in again to download its readings.</source>
            <translation>Hämtningen misslyckades: den avbröts innan blodsockermätaren hade skickat allt (kabeln drogs ur eller mätaren stängdes av). Inget från den här hämtningen har sparats. Anslut blodsockermätaren igen för att hämta mätvärden.</translation>
        </message>
    </context>
    <context>
        <name>TvDeviceWriteIDDlg</name>
        <message>
            <source>Data Load from the Glucose Meter.</source>
            <translation>Dataöverföring från blodsockermätaren</translation>
        </message>
        <message>
            <source>Load complete of all data from the glucose meter</source>
            <translation>Alla data har hämtats från blodsockermätaren</translation>
        </message>
        <message>
            <source>Please press power button of the glucose meter to give the Device-ID.</source>
            <translation>Tryck på blodsockermätarens strömknapp för att ge den ett enhets-ID.</translation>
        </message>
        <message>
            <source>Operation completed successfully .If you want date and time correction, please press the power button</source>
            <translation>Åtgärden har slutförts. Tryck på strömknappen om du vill korrigera datum och tid.</translation>
        </message>
        <message>
            <source>Ok</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Avbryt</translation>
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
            <translation>Avbryt</translation>
        </message>
        <message>
            <source>Date and time synchronization</source>
            <translation>Synkronisering av datum och tid</translation>
        </message>
        <message>
            <source>Device date and time synchronization</source>
            <translation>Synkronisering av blodsockermätarens datum och tid</translation>
        </message>
        <message>
            <source>Please press power button of the glucose meter for date and time correction</source>
            <translation>Tryck på blodsockermätarens strömknapp för att korrigera datum och tid.</translation>
        </message>
    </context>
    <context>
        <name>TvPreferencesDlg</name>
        <message>
            <source>Preferences</source>
            <translation>Inställningar</translation>
        </message>
        <message>
            <source>Glucose</source>
            <translation>Blodsocker</translation>
        </message>
        <message>
            <source>Unit:</source>
            <translation>Enhet:</translation>
        </message>
        <message>
            <source>Hypo:</source>
            <translation>Hypo:</translation>
        </message>
        <message>
            <source>Hyper:</source>
            <translation>Hyper:</translation>
        </message>
        <message>
            <source>Invalid value</source>
            <translation>Ogiltigt värde</translation>
        </message>
        <message>
            <source>Localization</source>
            <translation>Språk och format</translation>
        </message>
        <message>
            <source>Language :</source>
            <translation>Språk:</translation>
        </message>
        <message>
            <source>Date format:</source>
            <translation>Datumformat:</translation>
        </message>
        <message>
            <source>Time format:</source>
            <translation>Tidsformat:</translation>
        </message>
        <message>
            <source>Reset to default date/time format</source>
            <translation>Återställ standardformat för datum och tid</translation>
        </message>
        <message>
            <source>Account</source>
            <translation>Konto</translation>
        </message>
        <message>
            <source>Option:</source>
            <translation>Alternativ:</translation>
        </message>
        <message>
            <source>Application lockout</source>
            <translation>Programlås</translation>
        </message>
        <message>
            <source>Password:</source>
            <translation>Lösenord:</translation>
        </message>
        <message>
            <source>Re-enter password:</source>
            <translation>Upprepa lösenordet:</translation>
        </message>
        <message>
            <source>Invalid password</source>
            <translation>Ogiltigt lösenord</translation>
        </message>
        <message>
            <source>Graph</source>
            <translation>Diagram</translation>
        </message>
        <message>
            <source>Y-Axis:</source>
            <translation>Y-axel:</translation>
        </message>
        <message>
            <source>Auto Range</source>
            <translation>Automatiskt intervall</translation>
        </message>
        <message>
            <source>Layout:</source>
            <translation>Layout:</translation>
        </message>
        <message>
            <source>One page with every chart</source>
            <translation>Alla diagram på en sida</translation>
        </message>
        <message>
            <source>Charts on tabs</source>
            <translation>Diagram på flikar</translation>
        </message>
        <message>
            <source>Ok</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Avbryt</translation>
        </message>
        <message>
            <source>yyyy/mm/dd</source>
            <translation>åååå/mm/dd</translation>
        </message>
        <message>
            <source>mm/dd/yyyy</source>
            <translation>mm/dd/åååå</translation>
        </message>
        <message>
            <source>dd/mm/yyyy</source>
            <translation>dd/mm/åååå</translation>
        </message>
        <message>
            <source>The password is asked for each time the program starts. It does not encrypt the readings: whoever can open the database file can read them. The password is kept only as a check value, never in a form that can be read back; leave both fields empty to keep the current password.</source>
            <translation>Lösenordet efterfrågas varje gång programmet startar. Låset krypterar inte mätvärdena: den som kan öppna databasfilen kan läsa dem. Lösenordet sparas bara som ett kontrollvärde som inte kan läsas tillbaka; lämna båda fälten tomma för att behålla det nuvarande lösenordet.</translation>
        </message>
        <message>
            <source>Backups...</source>
            <translation>Säkerhetskopior...</translation>
        </message>
        <message>
            <source>Database</source>
            <translation>Databas</translation>
        </message>
        <message>
            <source>Database:</source>
            <translation>Databas:</translation>
        </message>
        <message>
            <source>This computer</source>
            <translation>Den här datorn</translation>
        </message>
        <message>
            <source>Clinic server</source>
            <translation>Klinikens server</translation>
        </message>
        <message>
            <source>Server address:</source>
            <translation>Serveradress:</translation>
        </message>
        <message>
            <source>Test connection</source>
            <translation>Testa anslutningen</translation>
        </message>
        <message>
            <source>The program never keeps the server&apos;s password: it is read from ~/.pgpass, from the file PGPASSFILE names, or from a service file.</source>
            <translation>Programmet sparar aldrig serverns lösenord: det läses från ~/.pgpass, från filen som PGPASSFILE anger eller från en tjänstfil.</translation>
        </message>
        <message>
            <source>A change applies the next time the program starts.</source>
            <translation>En ändring gäller från nästa gång programmet startas.</translation>
        </message>
        <message>
            <source>Copy this computer&apos;s database to the server...</source>
            <translation>Kopiera den här datorns databas till servern...</translation>
        </message>
        <message>
            <source>On the clinic server its login is the lock: the server decides who may open the database, so the program&apos;s own lock cannot be set here.</source>
            <translation>På klinikens server är serverns inloggning låset: servern avgör vem som får öppna databasen, så programmets eget lås kan inte ställas in här.</translation>
        </message>
        <message>
            <source>The server address begins with postgresql://, for example postgresql://server/database?sslmode=verify-full.</source>
            <translation>Serveradressen börjar med postgresql://, till exempel postgresql://server/database?sslmode=verify-full.</translation>
        </message>
        <message>
            <source>Connecting to the clinic server...</source>
            <translation>Ansluter till klinikens server...</translation>
        </message>
        <message>
            <source>The clinic server cannot be used: %1</source>
            <translation>Klinikens server kan inte användas: %1</translation>
        </message>
        <message>
            <source>The clinic server answers: the connection works.</source>
            <translation>Klinikens server svarar: anslutningen fungerar.</translation>
        </message>
        <message>
            <source>Copying this computer&apos;s database to the clinic server...</source>
            <translation>Kopierar den här datorns databas till klinikens server...</translation>
        </message>
        <message>
            <source>Copied to the clinic server – patients: %1, blood glucose meters: %2, readings: %3. The readings per patient and per meter and their checksum agree with this computer&apos;s database, which is kept as it is.</source>
            <translation>Kopierat till klinikens server – patienter: %1, blodsockermätare: %2, mätvärden: %3. Antalet mätvärden per patient och per blodsockermätare och deras kontrollsumma stämmer med den här datorns databas, som behålls som den är.</translation>
        </message>
        <message>
            <source>Press OK to use the clinic server from the next start. Readings downloaded on this computer before then are not on the server.</source>
            <translation>Tryck på OK för att använda klinikens server från nästa start. Mätvärden som hämtas på den här datorn innan dess finns inte på servern.</translation>
        </message>
        <message>
            <source>The database on the clinic server already holds data, so nothing was copied: this computer&apos;s database goes only into an empty one.</source>
            <translation>Databasen på klinikens server innehåller redan data, så inget kopierades: den här datorns databas kan bara kopieras till en tom databas.</translation>
        </message>
        <message>
            <source>This computer&apos;s database was not copied to the clinic server; nothing was kept there.</source>
            <translation>Den här datorns databas kopierades inte till klinikens server; inget behölls där.</translation>
        </message>
        <message>
            <source>Copied to the clinic server.</source>
            <translation>Kopierad till klinikens server.</translation>
        </message>
        <message>
            <source>Not copied.</source>
            <translation>Inte kopierad.</translation>
        </message>
        <message>
            <source>Nothing was saved.</source>
            <translation>Inget sparades.</translation>
        </message>
        <message>
            <source>The database choice could not be kept, so the next start opens the same database as this one.</source>
            <translation>Databasvalet kunde inte sparas, så nästa start öppnar samma databas som den här.</translation>
        </message>
        <message>
            <source>This computer&apos;s database is opened from the next start.</source>
            <translation>Den här datorns databas öppnas från nästa start.</translation>
        </message>
        <message>
            <source>The clinic server is opened from the next start.</source>
            <translation>Klinikens server öppnas från nästa start.</translation>
        </message>
        <message>
            <source>Open this computer&apos;s database now? The window closes and opens again on it.</source>
            <translation>Öppna den här datorns databas nu? Fönstret stängs och öppnas igen med den.</translation>
        </message>
        <message>
            <source>Open the clinic server now? The window closes and opens again on it.</source>
            <translation>Öppna klinikens server nu? Fönstret stängs och öppnas igen med servern.</translation>
        </message>
    </context>
    <context>
        <name>TvGlucoseReportDlgChart</name>
        <message>
            <source>Meal analysis</source>
            <translation>Måltidsanalys</translation>
        </message>
        <message>
            <source>Integrated Analysis</source>
            <translation>Samlad analys</translation>
        </message>
        <message>
            <source>Hypo analysis</source>
            <translation>Hypoanalys</translation>
        </message>
        <message>
            <source>Hyper analysis</source>
            <translation>Hyperanalys</translation>
        </message>
        <message>
            <source>Name</source>
            <translation>Namn</translation>
        </message>
        <message>
            <source>Birthdate</source>
            <translation>Födelsedatum</translation>
        </message>
        <message>
            <source>Date of service</source>
            <translation>Besöksdatum</translation>
        </message>
        <message>
            <source>Glucose graph</source>
            <translation>Blodsockerdiagram</translation>
        </message>
        <message>
            <source>Target</source>
            <comment>target range, heading of the legend</comment>
            <translation>Målområde</translation>
        </message>
        <message>
            <source>Target</source>
            <comment>count of readings in the target range</comment>
            <translation>Mål</translation>
        </message>
        <message>
            <source>Hypo</source>
            <translation>Hypo</translation>
        </message>
        <message>
            <source>Hyper</source>
            <translation>Hyper</translation>
        </message>
        <message>
            <source>Analysis matrix</source>
            <translation>Analystabell</translation>
        </message>
        <message>
            <source>Avg</source>
            <translation>Medelvärde</translation>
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
            <translation>Standardavv.</translation>
        </message>
        <message>
            <source>Measurement count</source>
            <translation>Antal mätvärden</translation>
        </message>
        <message>
            <source>Sum</source>
            <translation>Summa</translation>
        </message>
        <message>
            <source>Note</source>
            <translation>Anteckning</translation>
        </message>
        <message>
            <source>Orvane, Inc. | 2100 Lakeside Drive, Suite 300 | Bellevue, WA 98004 | USA</source>
            <translation>Orvane, Inc. | 2100 Lakeside Drive, Suite 300 | Bellevue, WA 98004 | USA</translation>
        </message>
        <message>
            <source>Device serial-no</source>
            <translation>Mätarens serienummer</translation>
        </message>
        <message>
            <source>Meal Analysis</source>
            <translation>Måltidsanalys</translation>
        </message>
        <message>
            <source>Hypo Analysis</source>
            <translation>Hypoanalys</translation>
        </message>
        <message>
            <source>Hyper Analysis</source>
            <translation>Hyperanalys</translation>
        </message>
    </context>
    <context>
        <name>TvGlucoseReportNoteDlg</name>
        <message>
            <source>&lt;Note&gt;</source>
            <translation>&lt;Anteckning&gt;</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Avbryt</translation>
        </message>
    </context>
    <context>
        <name>TvGlucosePrintDlg</name>
        <message>
            <source>Print</source>
            <translation>Skriv ut</translation>
        </message>
        <message>
            <source>Report</source>
            <translation>Rapport</translation>
        </message>
        <message>
            <source>Printer Properties</source>
            <translation>Skrivaregenskaper</translation>
        </message>
        <message>
            <source>Quality:</source>
            <translation>Kvalitet:</translation>
        </message>
        <message>
            <source>Embedded Font</source>
            <translation>Inbäddade teckensnitt</translation>
        </message>
        <message>
            <source>Report Settings</source>
            <translation>Rapportinställningar</translation>
        </message>
        <message>
            <source>Edit Note</source>
            <translation>Redigera anteckning</translation>
        </message>
        <message>
            <source>Header / Footer Settings</source>
            <translation>Sidhuvud och sidfot</translation>
        </message>
        <message>
            <source>Preview Settings</source>
            <translation>Förhandsgranskning</translation>
        </message>
        <message>
            <source>Page width</source>
            <translation>Sidbredd</translation>
        </message>
        <message>
            <source>Whole page</source>
            <translation>Hela sidan</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Stäng</translation>
        </message>
        <message>
            <source>Save as PDF</source>
            <translation>Spara som PDF</translation>
        </message>
        <message>
            <source>Save as JPG</source>
            <translation>Spara som JPG</translation>
        </message>
        <message>
            <source>Send e-mail (PDF)</source>
            <translation>Skicka e-post (PDF)</translation>
        </message>
        <message>
            <source>Send e-mail (JPG)</source>
            <translation>Skicka e-post (JPG)</translation>
        </message>
        <message>
            <source>No printer is installed.</source>
            <translation>Ingen skrivare är installerad.</translation>
        </message>
        <message>
            <source>The report could not be printed on %1.</source>
            <translation>Rapporten kunde inte skrivas ut på %1.</translation>
        </message>
        <message>
            <source>JPEG Image Format (*.jpg *.jpeg)</source>
            <translation>JPEG-bild (*.jpg *.jpeg)</translation>
        </message>
        <message>
            <source>The report could not be written to %1.</source>
            <translation>Rapporten kunde inte sparas i %1.</translation>
        </message>
        <message>
            <source>Done</source>
            <translation>Klart</translation>
        </message>
        <message>
            <source>Copy:</source>
            <translation>Kopior:</translation>
        </message>
        <message>
            <source>PDF Docoument Format (*.pdf)</source>
            <translation>PDF-dokument (*.pdf)</translation>
        </message>
        <message>
            <source>Adds a page with the readings in the glucose ranges, mean, SD and CV, and the daily profile.</source>
            <translation>Lägger till en sida med mätvärdena i blodsockerintervallen, medelvärde, standardavvikelse, variationskoefficient och dygnsprofil.</translation>
        </message>
        <message>
            <source>Page 2: ranges and daily profile</source>
            <translation>Sida 2: intervall och dygnsprofil</translation>
        </message>
        <message>
            <source>Prints the report (Ctrl+P).</source>
            <translation>Skriver ut rapporten (Ctrl+P).</translation>
        </message>
        <message>
            <source>Choose the printer</source>
            <translation>Välj skrivare</translation>
        </message>
        <message>
            <source>Saves the report in the chosen form (Ctrl+S).</source>
            <translation>Sparar rapporten i det valda formatet (Ctrl+S).</translation>
        </message>
        <message>
            <source>Choose how to save</source>
            <translation>Välj hur rapporten sparas</translation>
        </message>
        <message>
            <source>Zoom</source>
            <translation>Zoom</translation>
        </message>
        <message>
            <source>Report preview</source>
            <translation>Förhandsgranskning av rapporten</translation>
        </message>
        <message>
            <source>The fonts are always embedded in the PDF file.</source>
            <translation>Teckensnitten bäddas alltid in i PDF-filen.</translation>
        </message>
    </context>
    <context>
        <name>TfrBgImg</name>
        <message>
            <source>Background</source>
            <translation>Bakgrund</translation>
        </message>
        <message>
            <source>My Photos</source>
            <translation>Egen bild</translation>
        </message>
        <message>
            <source>Open</source>
            <translation>Öppna</translation>
        </message>
        <message>
            <source>Monochrome</source>
            <translation>Enfärgad</translation>
        </message>
        <message>
            <source>Sentence</source>
            <translation>Text</translation>
        </message>
        <message>
            <source>Display</source>
            <translation>Visa</translation>
        </message>
        <message>
            <source>Bold</source>
            <translation>Fet</translation>
        </message>
        <message>
            <source>Italic</source>
            <translation>Kursiv</translation>
        </message>
        <message>
            <source>Underline</source>
            <translation>Understruken</translation>
        </message>
        <message>
            <source>Align left</source>
            <translation>Vänsterjustera</translation>
        </message>
        <message>
            <source>Centre</source>
            <translation>Centrera</translation>
        </message>
        <message>
            <source>Align right</source>
            <translation>Högerjustera</translation>
        </message>
        <message>
            <source>Top</source>
            <translation>Överst</translation>
        </message>
        <message>
            <source>Middle</source>
            <translation>Mitten</translation>
        </message>
        <message>
            <source>Bottom</source>
            <translation>Nederst</translation>
        </message>
        <message>
            <source>Reset Default</source>
            <translation>Återställ standard</translation>
        </message>
        <message>
            <source>All (*.png *.jpg *.jpeg *.bmp)</source>
            <translation>Alla bilder (*.png *.jpg *.jpeg *.bmp)</translation>
        </message>
        <message>
            <source>Portable Network Graphics (*.png)</source>
            <translation>PNG-bild (*.png)</translation>
        </message>
        <message>
            <source>JPEG Image File (*.jpg *.jpeg)</source>
            <translation>JPEG-bild (*.jpg *.jpeg)</translation>
        </message>
        <message>
            <source>Bitmaps (*.bmp)</source>
            <translation>Bitmapp (*.bmp)</translation>
        </message>
        <message>
            <source>The picture %1 could not be read. Choose a PNG, JPEG or BMP picture.</source>
            <translation>Bilden %1 kunde inte läsas. Välj en PNG-, JPEG- eller BMP-bild.</translation>
        </message>
    </context>
    <context>
        <name>TvBgImgEditDlg</name>
        <message>
            <source>Header / Footer Edit</source>
            <translation>Redigera sidhuvud och sidfot</translation>
        </message>
        <message>
            <source>Header</source>
            <translation>Sidhuvud</translation>
        </message>
        <message>
            <source>Footer</source>
            <translation>Sidfot</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Avbryt</translation>
        </message>
    </context>
    <context>
        <name>TvmGlucoseInsight</name>
        <message>
            <source>Very low</source>
            <translation>Mycket lågt</translation>
        </message>
        <message>
            <source>Low</source>
            <translation>Lågt</translation>
        </message>
        <message>
            <source>In range</source>
            <translation>Inom målområdet</translation>
        </message>
        <message>
            <source>High</source>
            <translation>Högt</translation>
        </message>
        <message>
            <source>Very high</source>
            <translation>Mycket högt</translation>
        </message>
        <message>
            <source>Below range</source>
            <translation>Under målområdet</translation>
        </message>
        <message>
            <source>Above range</source>
            <translation>Över målområdet</translation>
        </message>
    </context>
    <context>
        <name>TReportPage</name>
        <message>
            <source>Glucose ranges and daily profile</source>
            <translation>Blodsockerintervall och dygnsprofil</translation>
        </message>
    </context>
    <context>
        <name>GlucoseInsightPaint</name>
        <message>
            <source>No readings in this period</source>
            <translation>Inga mätvärden under perioden</translation>
        </message>
        <message>
            <source>% of readings</source>
            <translation>% av mätvärdena</translation>
        </message>
        <message>
            <source>Readings</source>
            <translation>Mätvärden</translation>
        </message>
        <message>
            <source>Consensus goals</source>
            <translation>Konsensusmål</translation>
        </message>
        <message>
            <source>Fingerstick readings: shares of readings, not time in range.</source>
            <translation>Mätvärden från fingerstick: andel av mätvärdena, inte tid inom målområdet.</translation>
        </message>
        <message>
            <source>stable</source>
            <translation>stabilt</translation>
        </message>
        <message>
            <source>unstable</source>
            <translation>instabilt</translation>
        </message>
        <message>
            <source>Mean</source>
            <translation>Medelvärde</translation>
        </message>
        <message>
            <source>SD</source>
            <translation>Standardavvikelse</translation>
        </message>
        <message>
            <source>CV</source>
            <translation>Variationskoefficient (CV)</translation>
        </message>
        <message>
            <source>Readings per day</source>
            <translation>Mätvärden per dag</translation>
        </message>
        <message>
            <source>Days with readings</source>
            <translation>Dagar med mätvärden</translation>
        </message>
        <message>
            <source>%1 of %2</source>
            <translation>%1 av %2</translation>
        </message>
        <message>
            <source>Daily profile</source>
            <translation>Dygnsprofil</translation>
        </message>
        <message>
            <source>Percentiles: linear interpolation between order statistics</source>
            <translation>Percentiler: linjär interpolation mellan ordningsstatistikor</translation>
        </message>
        <message>
            <source>Median</source>
            <translation>Median</translation>
        </message>
        <message>
            <source>25-75%</source>
            <translation>25-75 %</translation>
        </message>
        <message>
            <source>5-95%</source>
            <translation>5-95 %</translation>
        </message>
        <message>
            <source>Target range</source>
            <translation>Målområde</translation>
        </message>
        <message>
            <source>Single readings (hours with fewer than %1)</source>
            <translation>Enskilda mätvärden (timmar med färre än %1)</translation>
        </message>
        <message>
            <source>control solution left out: %1</source>
            <translation>kontrollösning utelämnad: %1</translation>
        </message>
    </context>
    <context>
        <name>TvGlucoseInsight</name>
        <message>
            <source>Period:</source>
            <translation>Period:</translation>
        </message>
        <message>
            <source>Glucose ranges and figures</source>
            <translation>Blodsockrets områden och värden</translation>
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
            <translation>Patientlistan lästes inte in</translation>
        </message>
        <message>
            <source>Patient not opened</source>
            <translation>Patienten öppnades inte</translation>
        </message>
        <message>
            <source>Patient not shown</source>
            <translation>Patienten visades inte</translation>
        </message>
        <message>
            <source>Patient not edited</source>
            <translation>Patienten ändrades inte</translation>
        </message>
        <message>
            <source>Patient not created</source>
            <translation>Patienten skapades inte</translation>
        </message>
        <message>
            <source>Patient not deleted</source>
            <translation>Patienten togs inte bort</translation>
        </message>
        <message>
            <source>Action not completed</source>
            <translation>Åtgärden slutfördes inte</translation>
        </message>
        <message>
            <source>The program met an unexpected error, so this could not be done.</source>
            <translation>Programmet stötte på ett oväntat fel, så det här kunde inte göras.</translation>
        </message>
        <message>
            <source>Try again. If it happens again, close the program and start it again.</source>
            <translation>Försök igen. Om det händer igen, stäng programmet och starta det på nytt.</translation>
        </message>
        <message>
            <source>Another program is using the database, so this could not be done.</source>
            <translation>Ett annat program använder databasen, så det här kunde inte göras.</translation>
        </message>
        <message>
            <source>Close the other program or wait until it is done, then try again.</source>
            <translation>Stäng det andra programmet eller vänta tills det är klart, och försök sedan igen.</translation>
        </message>
        <message>
            <source>The database file cannot be written (it is read-only), so this could not be done.</source>
            <translation>Det går inte att skriva till databasfilen (den är skrivskyddad), så det här kunde inte göras.</translation>
        </message>
        <message>
            <source>Make the database file writable (ask whoever looks after this computer), then try again.</source>
            <translation>Gör databasfilen skrivbar (fråga den som sköter datorn) och försök sedan igen.</translation>
        </message>
        <message>
            <source>The database reported an error, so this could not be done.</source>
            <translation>Databasen rapporterade ett fel, så det här kunde inte göras.</translation>
        </message>
        <message>
            <source>Check that the disk has free space and the database file is in place, then try again.</source>
            <translation>Kontrollera att disken har ledigt utrymme och att databasfilen finns på sin plats, och försök sedan igen.</translation>
        </message>
        <message>
            <source>The database stores a change whole or not at all: the patients and readings in it are safe.</source>
            <translation>Databasen sparar en ändring helt eller inte alls: patienterna och mätvärdena i den är i säkerhet.</translation>
        </message>
    </context>
    <context>
        <name>TvmBackupsDlg</name>
        <message>
            <source>Daily</source>
            <translation>Daglig</translation>
        </message>
        <message>
            <source>Before a database upgrade</source>
            <translation>Före en uppgradering av databasen</translation>
        </message>
        <message>
            <source>Before a patient was deleted</source>
            <translation>Innan en patient togs bort</translation>
        </message>
        <message>
            <source>Before a backup was restored</source>
            <translation>Innan en säkerhetskopia återställdes</translation>
        </message>
        <message>
            <source>Restore the backup of %1 (patients: %2, readings: %3)?</source>
            <translation>Återställa säkerhetskopian från %1 (patienter: %2, mätvärden: %3)?</translation>
        </message>
        <message>
            <source>The database then holds what it held at that time. Its current content is kept as a backup first, so this can be undone. The program opens the restored database at once.</source>
            <translation>Databasen innehåller då det den innehöll vid den tidpunkten. Det nuvarande innehållet sparas först som en säkerhetskopia, så det går att ångra. Programmet öppnar den återställda databasen direkt.</translation>
        </message>
        <message>
            <source>The backup was restored. The previous content of the database is kept as the backup %1.</source>
            <translation>Säkerhetskopian har återställts. Databasens tidigare innehåll finns kvar som säkerhetskopian %1.</translation>
        </message>
    </context>
    <context>
        <name>TvBackupsDlg</name>
        <message>
            <source>Backups</source>
            <translation>Säkerhetskopior</translation>
        </message>
        <message>
            <source>The program keeps a backup of the database every day, before an upgrade of the database and before a patient is deleted. Choose a backup to put its content back in place of the current one.</source>
            <translation>Programmet sparar en säkerhetskopia av databasen varje dag, före en uppgradering av databasen och innan en patient tas bort. Välj en säkerhetskopia vars innehåll ska ersätta det nuvarande.</translation>
        </message>
        <message>
            <source>Date</source>
            <translation>Datum</translation>
        </message>
        <message>
            <source>Made</source>
            <translation>Gjord</translation>
        </message>
        <message>
            <source>Patients</source>
            <translation>Patienter</translation>
        </message>
        <message>
            <source>Readings</source>
            <translation>Mätvärden</translation>
        </message>
        <message>
            <source>Restore</source>
            <translation>Återställ</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Stäng</translation>
        </message>
        <message>
            <source>Backups folder: %1</source>
            <translation>Mapp för säkerhetskopior: %1</translation>
        </message>
        <message>
            <source>The backup could not be restored; the database is as it was.</source>
            <translation>Säkerhetskopian kunde inte återställas; databasen är oförändrad.</translation>
        </message>
    </context>
    <context>
        <name>TStoreStart</name>
        <message>
            <source>%1, made %2 (patients: %3, readings: %4)</source>
            <translation>%1, gjord %2 (patienter: %3, mätvärden: %4)</translation>
        </message>
        <message>
            <source>A database file from an earlier version of the program is in the working folder:
%1</source>
            <translation>I arbetsmappen finns en databasfil från en tidigare version av programmet:
%1</translation>
        </message>
        <message>
            <source>The program keeps its database in its data folder and opens that one:
%1</source>
            <translation>Programmet har sin databas i sin datamapp och öppnar den:
%1</translation>
        </message>
        <message>
            <source>The older file is left as it is. To work with it instead, start the program with --database &quot;%1&quot;.</source>
            <translation>Den äldre filen lämnas som den är. Starta programmet med --database &quot;%1&quot; om du vill arbeta med den i stället.</translation>
        </message>
        <message>
            <source>The program now keeps its database in its data folder, where there is none yet:
%1</source>
            <translation>Programmet har nu sin databas i sin datamapp, där det ännu inte finns någon:
%1</translation>
        </message>
        <message>
            <source>Move the file into the data folder now? If not, the file is used where it is for this start, and you are asked again next time.</source>
            <translation>Flytta filen till datamappen nu? Om inte används filen där den är den här gången, och du får frågan igen nästa gång.</translation>
        </message>
        <message>
            <source>The database %1 is damaged, so the program cannot use it.</source>
            <translation>Databasen %1 är skadad, så programmet kan inte använda den.</translation>
        </message>
        <message>
            <source>The newest good backup is %1.</source>
            <translation>Den senaste felfria säkerhetskopian är %1.</translation>
        </message>
        <message>
            <source>Restore this backup? What was stored after it was made is not in it. The damaged file is kept in its folder under a name ending in &quot;.damaged&quot; and the date; it is not deleted.</source>
            <translation>Återställa den här säkerhetskopian? Det som sparats efter att den gjordes finns inte i den. Den skadade filen behålls i sin mapp med ett namn som slutar på &quot;.damaged&quot; och datumet; den tas inte bort.</translation>
        </message>
        <message>
            <source>The database %1 is damaged, and there is no good backup of it to restore. The file was not changed.</source>
            <translation>Databasen %1 är skadad, och det finns ingen felfri säkerhetskopia att återställa. Filen har inte ändrats.</translation>
        </message>
        <message>
            <source>Keep a copy of the file and ask whoever looks after this computer to recover it (the sqlite3 tool&apos;s .recover command reads what is left).</source>
            <translation>Spara en kopia av filen och be den som sköter datorn att återskapa den (kommandot .recover i verktyget sqlite3 läser det som finns kvar).</translation>
        </message>
        <message>
            <source>The backup was restored. The damaged file is kept as %1.</source>
            <translation>Säkerhetskopian har återställts. Den skadade filen finns kvar som %1.</translation>
        </message>
        <message>
            <source>The file could not be moved, so it is used where it is.</source>
            <translation>Filen kunde inte flyttas, så den används där den är.</translation>
        </message>
        <message>
            <source>This clinic server is the database chosen in Preferences. To open this computer&apos;s database instead, start the program with --database &quot;%1&quot;.</source>
            <translation>Den här klinikservern är databasen som valts i Inställningar. Starta programmet med --database &quot;%1&quot; för att öppna den här datorns databas i stället.</translation>
        </message>
    </context>
    <context>
        <name>TvmUserListForm</name>
        <message>
            <source>Delete the patient %1 with %2 and %3?</source>
            <translation>Ta bort patienten %1 med %2 och %3?</translation>
        </message>
        <message numerus="yes">
            <source>%n meter(s)</source>
            <translation>
                <numerusform>%n blodsockermätare</numerusform>
                <numerusform>%n blodsockermätare</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%n reading(s)</source>
            <translation>
                <numerusform>%n mätvärde</numerusform>
                <numerusform>%n mätvärden</numerusform>
            </translation>
        </message>
        <message>
            <source>A backup of the database is made first and kept in the folder &quot;backups&quot; beside it; Preferences &gt; Backups restores it.</source>
            <translation>Först görs en säkerhetskopia av databasen, som sparas i mappen &quot;backups&quot; bredvid den; den återställs under Inställningar &gt; Säkerhetskopior.</translation>
        </message>
    </context>
    <context>
        <name>TvExcelExport</name>
        <message>
            <source>Patients</source>
            <translation>Patienter</translation>
        </message>
    </context>
    <context>
        <name>TCommandLine</name>
        <message>
            <source>No command given.</source>
            <translation>Inget kommando angavs.</translation>
        </message>
        <message>
            <source>Unknown command: %1</source>
            <translation>Okänt kommando: %1</translation>
        </message>
        <message>
            <source>The option --%1 does not belong to the command %2.</source>
            <translation>Flaggan --%1 hör inte till kommandot %2.</translation>
        </message>
        <message>
            <source>Run veltra-dms-cli --help for the commands and options.</source>
            <translation>Kör veltra-dms-cli --help för kommandona och flaggorna.</translation>
        </message>
        <message>
            <source>The command %1 needs %2.</source>
            <translation>Kommandot %1 behöver %2.</translation>
        </message>
        <message>
            <source>Too many arguments for the command %1.</source>
            <translation>För många argument till kommandot %1.</translation>
        </message>
        <message>
            <source>%1 is not a date; dates are written YYYY-MM-DD.</source>
            <translation>%1 är inget datum; datum skrivs YYYY-MM-DD.</translation>
        </message>
        <message>
            <source>--%1 takes a whole number from 1 to %2.</source>
            <translation>--%1 tar ett heltal från 1 till %2.</translation>
        </message>
        <message>
            <source>There is no database at %1.</source>
            <translation>Det finns ingen databas i %1.</translation>
        </message>
        <message>
            <source>the database file to copy</source>
            <translation>databasfilen som ska kopieras</translation>
        </message>
        <message>
            <source>The database %1 already holds data: migrate copies a database file only into an empty database. Nothing was changed.</source>
            <translation>Databasen %1 innehåller redan data: migrate kopierar en databasfil endast till en tom databas. Ingenting har ändrats.</translation>
        </message>
        <message>
            <source>Copied %1 patients, %2 meters and %3 readings into %4; the counts per patient and per meter and the checksum of the readings agree with the file.</source>
            <translation>%1 patienter, %2 blodsockermätare och %3 mätvärden har kopierats till %4; antalet mätvärden per patient och per mätare samt mätvärdenas kontrollsumma stämmer med filen.</translation>
        </message>
        <message>
            <source>A clinic&apos;s server: --database postgresql://HOST/DATABASE (a libpq address; the password
comes from ~/.pgpass, PGPASSFILE or a service file, never from the address).
  migrate FILE             copies the database file FILE into the empty database named by
                           --database and checks the copy (patients, meters and readings
                           counted, the readings&apos; checksum); refuses a database that holds
                           data</source>
            <translation>Klinikens server: --database postgresql://VÄRD/DATABAS (en libpq-adress; lösenordet
hämtas från ~/.pgpass, PGPASSFILE eller en tjänstfil, aldrig från adressen).
  migrate FIL              kopierar databasfilen FIL till den tomma databas som --database
                           anger och kontrollerar kopian (patienter, mätare och mätvärden
                           räknade, mätvärdenas kontrollsumma); vägrar en databas som
                           redan innehåller data</translation>
        </message>
        <message>
            <source>Note: an older database is in the working folder (%1); this command uses the data folder&apos;s. Start the window once to move it there.</source>
            <translation>Obs: en äldre databas finns i arbetsmappen (%1); det här kommandot använder datamappens. Starta fönstret en gång för att flytta den dit.</translation>
        </message>
        <message>
            <source>The database %1 is damaged. Run the window to restore its newest good backup, or use the command restore.</source>
            <translation>Databasen %1 är skadad. Kör fönstret för att återställa dess senaste felfria säkerhetskopia, eller använd kommandot restore.</translation>
        </message>
        <message>
            <source>The database is locked with a password. Give it with --password-file FILE (a file only you may read) or run the command on a terminal.</source>
            <translation>Databasen är låst med ett lösenord. Ange det med --password-file FILE (en fil som bara du kan läsa) eller kör kommandot i en terminal.</translation>
        </message>
        <message>
            <source>The password is not correct.</source>
            <translation>Lösenordet är fel.</translation>
        </message>
        <message>
            <source>The password file %1 cannot be read.</source>
            <translation>Lösenordsfilen %1 kan inte läsas.</translation>
        </message>
        <message>
            <source>The password file %1 may be read by others. Make it yours alone (chmod 600).</source>
            <translation>Andra kan läsa lösenordsfilen %1. Se till att bara du kan läsa den (chmod 600).</translation>
        </message>
        <message>
            <source>Password: </source>
            <translation>Lösenord: </translation>
        </message>
        <message>
            <source>No patient matches %1.</source>
            <translation>Ingen patient matchar %1.</translation>
        </message>
        <message>
            <source>More than one patient matches %1; give the ID or more of the name:</source>
            <translation>Fler än en patient matchar %1; ange ID:t eller mer av namnet:</translation>
        </message>
        <message>
            <source>Give either --days or --from and --to.</source>
            <translation>Ange antingen --days eller --from och --to.</translation>
        </message>
        <message>
            <source>The period ends before it begins.</source>
            <translation>Perioden slutar innan den börjar.</translation>
        </message>
        <message>
            <source>The database %1 is sound.</source>
            <translation>Databasen %1 är felfri.</translation>
        </message>
        <message>
            <source>The database %1 is damaged:</source>
            <translation>Databasen %1 är skadad:</translation>
        </message>
        <message>
            <source>Meters: %1</source>
            <translation>Blodsockermätare: %1</translation>
        </message>
        <message>
            <source>Readings: %1 (%2 ~ %3)</source>
            <translation>Mätvärden: %1 (%2 ~ %3)</translation>
        </message>
        <message>
            <source>a patient</source>
            <translation>en patient</translation>
        </message>
        <message>
            <source>%1 (ID %2), %3 ~ %4, %5</source>
            <translation>%1 (ID %2), %3 ~ %4, %5</translation>
        </message>
        <message>
            <source>Mean %1, SD %2, CV %3</source>
            <translation>Medelvärde %1, standardavvikelse %2, CV %3</translation>
        </message>
        <message>
            <source>The command %1 needs --out FILE.</source>
            <translation>Kommandot %1 behöver --out FILE.</translation>
        </message>
        <message>
            <source>The file %1 must end in .%2.</source>
            <translation>Filen %1 måste sluta på .%2.</translation>
        </message>
        <message>
            <source>Unknown language %1; the languages are ko, en, zh_CN, fi, sv and it.</source>
            <translation>Okänt språk %1; språken är ko, en, zh_CN, fi, sv och it.</translation>
        </message>
        <message>
            <source>The report could not be written to %1.</source>
            <translation>Rapporten kunde inte skrivas till %1.</translation>
        </message>
        <message>
            <source>a patient or --all</source>
            <translation>en patient eller --all</translation>
        </message>
        <message>
            <source>The export of all patients holds every reading; it takes no period.</source>
            <translation>Exporten av alla patienter innehåller alla mätvärden; den tar ingen period.</translation>
        </message>
        <message>
            <source>The export of all patients is a spreadsheet (.xls).</source>
            <translation>Exporten av alla patienter är ett kalkylblad (.xls).</translation>
        </message>
        <message numerus="yes">
            <source>%1: %n readings</source>
            <translation>
                <numerusform>%1: %n mätvärde</numerusform>
                <numerusform>%1: %n mätvärden</numerusform>
            </translation>
        </message>
        <message>
            <source>the backup file</source>
            <translation>säkerhetskopians fil</translation>
        </message>
        <message>
            <source>The backup %1 cannot be read.</source>
            <translation>Säkerhetskopian %1 kan inte läsas.</translation>
        </message>
        <message>
            <source>The backup %1 is damaged; the database was not changed.</source>
            <translation>Säkerhetskopian %1 är skadad; databasen ändrades inte.</translation>
        </message>
        <message>
            <source>Restored. The content before the restore is kept in %1.</source>
            <translation>Återställd. Innehållet före återställningen finns kvar i %1.</translation>
        </message>
        <message>
            <source>The program&apos;s window is running and downloads the meter itself. Close it, or download in the window.</source>
            <translation>Programmets fönster körs och hämtar mätvärdena själv. Stäng det, eller hämta mätvärdena i fönstret.</translation>
        </message>
        <message>
            <source>Downloading: %1 of %2 readings</source>
            <translation>Hämtar mätvärden: %1 av %2</translation>
        </message>
        <message>
            <source>The meter belongs to no patient. Nothing was stored; name the patient with --patient PATIENT.</source>
            <translation>Mätaren tillhör ingen patient. Inget sparades; ange patienten med --patient PATIENT.</translation>
        </message>
        <message>
            <source>The download could not be filed under the patient.</source>
            <translation>De hämtade mätvärdena kunde inte sparas hos patienten.</translation>
        </message>
        <message>
            <source>The meter went away before the end of its download. Nothing was stored; plug it in again.</source>
            <translation>Mätaren försvann innan hämtningen var klar. Inget sparades; anslut den igen.</translation>
        </message>
        <message>
            <source>The meter has no identity yet. Download it once in the window, which gives it one.</source>
            <translation>Mätaren har ännu inget ID. Hämta mätvärdena en gång i fönstret, som ger den ett.</translation>
        </message>
        <message numerus="yes">
            <source>No meter came within %n seconds.</source>
            <translation>
                <numerusform>Ingen mätare kom inom %n sekund.</numerusform>
                <numerusform>Ingen mätare kom inom %n sekunder.</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%n new readings stored for %1 (ID %2); the patient has %3 readings.</source>
            <translation>
                <numerusform>%n nytt mätvärde sparades för %1 (ID %2); patienten har %3 mätvärden.</numerusform>
                <numerusform>%n nya mätvärden sparades för %1 (ID %2); patienten har %3 mätvärden.</numerusform>
            </translation>
        </message>
        <message>
            <source>The database is busy in another program and did not become free in time. Try again when that program has finished.</source>
            <translation>Databasen används av ett annat program och blev inte ledig i tid. Försök igen när det programmet är klart.</translation>
        </message>
        <message>
            <source>The database cannot be written: the file or its folder is read-only.</source>
            <translation>Databasen kan inte skrivas: filen eller dess mapp är skrivskyddad.</translation>
        </message>
        <message>
            <source>The database could not be used. Nothing was changed.</source>
            <translation>Databasen kunde inte användas. Inget ändrades.</translation>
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
            <translation>Användning: veltra-dms-cli KOMMANDO [ARGUMENT] [FLAGGOR]

Kommandon:
  list                     patienter med deras blodsockermätare, antal mätvärden, första
                           och sista mätvärde
  show PATIENT             en patients mätvärden, statistiken och värdena per område
       [--from DATE --to DATE | --days N]
  download [--wait SECONDS] [--patient PATIENT]
                           väntar på en blodsockermätare i kabeln eller NFC-läsaren (30 s
                           som standard), hämtar mätvärden och sparar de nya hos mätarens
                           patient; en mätare utan patient sparas hos --patient (en ny
                           patient med det namnet när ingen matchar)
  report PATIENT --out FILE.pdf|FILE.jpg [--from DATE --to DATE | --days N]
       [--language ko|en|zh_CN|fi|sv|it] [--insight] [--note TEXT]
                           rapportsidan från rapportdialogen; utan period diagramsidans
                           antal dagar fram till det senaste mätvärdet
  export PATIENT|--all --out FILE.csv|FILE.xls [--from DATE --to DATE]
                           exportdialogernas filer (alla patienter: endast .xls)
  backup [--out FILE]      en säkerhetskopia av databasen (utan --out bland dess
                           säkerhetskopior)
  restore FILE             lägger in en säkerhetskopias innehåll i databasen och sparar
                           först det nuvarande innehållet som säkerhetskopia
  check                    snabbkontroll av databasfilen

PATIENT är ett ID eller ett namn, eller en del av ett, som bara en patient matchar.
Datum skrivs YYYY-MM-DD; --days N är de N dagarna fram till i dag.

Flaggor för alla kommandon:
  --database FILE          databasfilen eller klinikens serveradress (standard: servern
                           som valts i inställningarna, annars db.s3db i programmets
                           datamapp)
  --password-file FILE     lösenordet till en låst databas, ur en fil som bara du kan läsa
                           (läge 0600); utan den frågas lösenordet efter i terminalen
  --json                   svaret som JSON med engelska nycklar
  --help, --version

Slutkoder:
  0  klart
  1  en fil som angavs på kommandoraden kunde inte läsas eller skrivas
  2  okänt kommando eller okänd flagga, saknat eller felaktigt argument
  3  ingen patient matchar, eller fler än en
  4  databasen är låst: inget lösenord, fel lösenord eller en lösenordsfil som andra kan läsa
  5  databasen kan inte användas (saknas, upptagen i ett annat program, skrivskyddad)
  6  ingen blodsockermätare kom inom väntetiden
  7  mätaren tillhör ingen patient och ingen angavs (inget sparades), eller den har ännu
     inget ID
  8  programmets fönster körs och hämtar mätvärdena från mätaren själv
  9  databasen, eller säkerhetskopian som ska återställas, är skadad
  10 mätaren försvann innan hämtningen av mätvärden var klar (inget sparades)</translation>
        </message>
    </context>
</TS>
