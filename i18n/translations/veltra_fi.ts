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
            <source>The program cannot start because its database cannot be used. The file was not changed.</source>
            <translation>Ohjelma ei voi käynnistyä, koska tietokantaa ei voi käyttää. Tiedostoa ei muutettu.</translation>
        </message>
        <message>
            <source>Some settings could not be read; their defaults are used until they are changed.</source>
            <translation>Joitakin asetuksia ei voitu lukea; niiden oletusarvoja käytetään, kunnes ne muutetaan.</translation>
        </message>
        <message>
            <source>The blood glucose meter could not be read. Lift it off the NFC reader and lay it down again.</source>
            <translation>Verensokerimittaria ei voitu lukea. Nosta mittari pois NFC-lukijalta ja aseta se takaisin lukijalle.</translation>
        </message>
        <message>
            <source>Close the other program, then download the meter again.</source>
            <translation>Sulje toinen ohjelma ja lataa sitten mittaukset verensokerimittarista uudelleen.</translation>
        </message>
        <message>
            <source>The readings of this download could not be stored because the database file cannot be written (it is read-only).</source>
            <translation>Tämän latauksen mittauksia ei voitu tallentaa, koska tietokantatiedostoon ei voi kirjoittaa (tiedosto on vain luku -tilassa).</translation>
        </message>
        <message>
            <source>Make the database file writable (ask whoever looks after this computer), then download the meter again.</source>
            <translation>Salli kirjoittaminen tietokantatiedostoon (kysy tietokoneen ylläpitäjältä) ja lataa sitten mittaukset verensokerimittarista uudelleen.</translation>
        </message>
        <message>
            <source>The readings of this download could not be stored because the database lists this meter for more than one patient, so it is not clear whose readings they are.</source>
            <translation>Tämän latauksen mittauksia ei voitu tallentaa, koska tietokannassa tämä verensokerimittari on merkitty useammalle kuin yhdelle potilaalle, joten ei ole selvää, kenen mittauksia ne ovat.</translation>
        </message>
        <message>
            <source>Have the meter removed from the patient it does not belong to (ask whoever looks after the database), then download the meter again.</source>
            <translation>Pyydä poistamaan verensokerimittari potilaalta, jolle se ei kuulu (kysy tietokannan ylläpitäjältä), ja lataa sitten mittaukset verensokerimittarista uudelleen.</translation>
        </message>
        <message>
            <source>The readings of this download could not be stored because the database reported an error.</source>
            <translation>Tämän latauksen mittauksia ei voitu tallentaa, koska tietokanta ilmoitti virheestä.</translation>
        </message>
        <message>
            <source>Check that the disk has free space and the database file is in place, then download the meter again.</source>
            <translation>Tarkista, että levyllä on vapaata tilaa ja tietokantatiedosto on paikallaan, ja lataa sitten mittaukset verensokerimittarista uudelleen.</translation>
        </message>
        <message>
            <source>They are still on the meter, and nothing of this download was stored.</source>
            <translation>Mittaukset ovat yhä verensokerimittarissa, eikä mitään tästä latauksesta tallennettu.</translation>
        </message>
        <message>
            <source>The meter&apos;s clock looks wrong: a reading of this download is dated %1, which cannot be right. The readings were stored with the dates the meter gave them.</source>
            <translation>Verensokerimittarin kello näyttää olevan väärässä: tämän latauksen erään mittauksen päiväys on %1, mikä ei voi pitää paikkaansa. Mittaukset tallennettiin verensokerimittarin antamilla päiväyksillä.</translation>
        </message>
        <message>
            <source>Set the meter&apos;s clock to this computer&apos;s time now (Time Sync)?</source>
            <translation>Asetetaanko verensokerimittarin kello nyt tämän tietokoneen aikaan (ajan synkronointi)?</translation>
        </message>
        <message>
            <source>Readings not stored</source>
            <translation>Mittauksia ei tallennettu</translation>
        </message>
        <message>
            <source>Meter clock</source>
            <translation>Verensokerimittarin kello</translation>
        </message>
        <message>
            <source>Meter cable</source>
            <translation>Mittarin kaapeli</translation>
        </message>
        <message>
            <source>The serial port of the meter cable cannot be opened: this user account has no permission to use it.

Install the program&apos;s package, whose device rule lets the logged-in user use the meter cable, then unplug the cable and plug it in again. Or ask the administrator to add this account to the dialout group, then log in again.</source>
            <translation>Mittarin kaapelin sarjaporttia ei voi avata: tällä käyttäjätilillä ei ole oikeutta käyttää sitä.

Asenna ohjelman paketti, jonka laitesääntö antaa kirjautuneen käyttäjän käyttää mittarin kaapelia, ja irrota kaapeli ja kytke se uudelleen. Tai pyydä ylläpitäjää lisäämään tämä tili dialout-ryhmään ja kirjaudu sitten uudelleen sisään.</translation>
        </message>
        <message>
            <source>The program is locked with a password, but the stored password cannot be read, so no password can unlock it.</source>
            <translation>Ohjelma on lukittu salasanalla, mutta tallennettua salasanaa ei voi lukea, joten mikään salasana ei avaa lukitusta.</translation>
        </message>
        <message>
            <source>This happens when the settings file that holds the key of the stored password (%1) was deleted or replaced, when the program runs under another user account, or when the stored password was damaged.</source>
            <translation>Näin käy, jos tallennetun salasanan avaimen sisältävä asetustiedosto (%1) on poistettu tai korvattu, jos ohjelmaa käytetään toisella käyttäjätilillä tai jos tallennettu salasana on vioittunut.</translation>
        </message>
        <message>
            <source>The readings are not lost. Whoever owns the database file %1 can remove the lock as the README of the program describes under &quot;Removing the password lock&quot;, then start the program and set a new password in Preferences.</source>
            <translation>Mittaukset eivät ole kadonneet. Tietokantatiedoston %1 omistaja voi poistaa lukituksen ohjelman README-tiedoston kohdan &quot;Removing the password lock&quot; ohjeiden mukaan. Käynnistä sitten ohjelma ja aseta uusi salasana asetuksissa.</translation>
        </message>
        <message>
            <source>The readings of this download could not be stored because another program is using the database.</source>
            <translation>Tämän latauksen mittauksia ei voitu tallentaa, koska toinen ohjelma käyttää tietokantaa.</translation>
        </message>
        <message>
            <source>Veltra DMS is already running and is busy (a transfer with a meter, or an open dialog), so it was not closed. Its window has been brought to the front.</source>
            <translation>Veltra DMS on jo käynnissä ja kesken työn (tiedonsiirto verensokerimittarin kanssa tai avoin valintaikkuna), joten sitä ei suljettu. Ohjelman ikkuna tuotiin eteen.</translation>
        </message>
        <message>
            <source>Home page</source>
            <translation>Kotisivu</translation>
        </message>
        <message>
            <source>Opens the Orvane home page in the web browser.</source>
            <translation>Avaa Orvanen kotisivun verkkoselaimessa.</translation>
        </message>
        <message>
            <source>Video guides</source>
            <translation>Video-ohjeet</translation>
        </message>
        <message>
            <source>Opens the video guides of Veltra DMS in the web browser.</source>
            <translation>Avaa Veltra DMS:n video-ohjeet verkkoselaimessa.</translation>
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
            <translation>Verensokeri</translation>
        </message>
        <message>
            <source>Last update</source>
            <translation>Viimeksi päivitetty</translation>
        </message>
        <message>
            <source>Other</source>
            <comment>meal marker</comment>
            <translation>Muu</translation>
        </message>
        <message>
            <source>Other</source>
            <comment>diabetes type</comment>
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
            <comment>statistics row</comment>
            <translation>Yhteensä</translation>
        </message>
        <message>
            <source>Total</source>
            <comment>whole period</comment>
            <translation>Koko jakso</translation>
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
    <context>
        <name>TvmGlucose</name>
        <message>
            <source>Unknown</source>
            <translation>Tuntematon</translation>
        </message>
    </context>
    <context>
        <name>TvGlucoseLogbook</name>
        <message>
            <source>DATE</source>
            <translation>PÄIVÄMÄÄRÄ</translation>
        </message>
        <message>
            <source>TIME</source>
            <translation>AIKA</translation>
        </message>
        <message>
            <source>Event</source>
            <translation>Ateria</translation>
        </message>
        <message>
            <source>Value</source>
            <translation>Mittaus</translation>
        </message>
        <message>
            <source>Date</source>
            <translation>Päivämäärä</translation>
        </message>
        <message>
            <source>Time</source>
            <translation>Aika</translation>
        </message>
        <message>
            <source>Glucose</source>
            <translation>Verensokeri</translation>
        </message>
        <message>
            <source>Logbook</source>
            <translation>Päiväkirja</translation>
        </message>
    </context>
    <context>
        <name>TvGlucoseChart</name>
        <message>
            <source>No data to view</source>
            <translation>Ei näytettäviä tietoja</translation>
        </message>
        <message>
            <source>There is no data to display.</source>
            <translation>Näytettäviä tietoja ei ole.</translation>
        </message>
        <message>
            <source>Auto range</source>
            <translation>Automaattinen asteikko</translation>
        </message>
        <message>
            <source>Tab view</source>
            <translation>Välilehtinäkymä</translation>
        </message>
        <message>
            <source>Change the target range</source>
            <translation>Muuta tavoitealuetta</translation>
        </message>
        <message>
            <source>Glucose chart</source>
            <translation>Verensokerikaavio</translation>
        </message>
        <message>
            <source>From %1 to %2: %3 readings, lowest %4, highest %5, average %6 %7; %8 below the target range, %9 above it.</source>
            <translation>%1–%2: %3 mittausta, pienin %4, suurin %5, keskiarvo %6 %7; tavoitealueen alapuolella %8, yläpuolella %9.</translation>
        </message>
    </context>
    <context>
        <name>TfrDateNavigator</name>
        <message>
            <source>Oldest page</source>
            <translation>Vanhin sivu</translation>
        </message>
        <message>
            <source>Older page</source>
            <translation>Edellinen sivu</translation>
        </message>
        <message>
            <source>Newer page</source>
            <translation>Seuraava sivu</translation>
        </message>
        <message>
            <source>Newest page</source>
            <translation>Uusin sivu</translation>
        </message>
        <message>
            <source>Page</source>
            <translation>Sivu</translation>
        </message>
        <message>
            <source>Shorter period</source>
            <translation>Lyhyempi jakso</translation>
        </message>
        <message>
            <source>Longer period</source>
            <translation>Pidempi jakso</translation>
        </message>
        <message>
            <source>Choose the number of days per page</source>
            <translation>Valitse päivien määrä sivulla</translation>
        </message>
        <message>
            <source>Day</source>
            <translation>päivää</translation>
        </message>
    </context>
    <context>
        <name>TfmDateTalvexPeriodDlg</name>
        <message>
            <source>Period dialog</source>
            <translation>Jakson valinta</translation>
        </message>
        <message>
            <source>Period</source>
            <translation>Jakso</translation>
        </message>
        <message>
            <source>3 Day</source>
            <translation>3 päivää</translation>
        </message>
        <message>
            <source>7 Day</source>
            <translation>7 päivää</translation>
        </message>
        <message>
            <source>14 Day</source>
            <translation>14 päivää</translation>
        </message>
        <message>
            <source>30 Day</source>
            <translation>30 päivää</translation>
        </message>
        <message>
            <source>90 Day</source>
            <translation>90 päivää</translation>
        </message>
        <message>
            <source>Custom :</source>
            <translation>Mukautettu:</translation>
        </message>
        <message>
            <source>Day</source>
            <translation>päivää</translation>
        </message>
        <message>
            <source>Ok</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Peruuta</translation>
        </message>
        <message>
            <source>Days per page</source>
            <translation>Päiviä sivulla</translation>
        </message>
    </context>
    <context>
        <name>TfrDate</name>
        <message>
            <source>Year</source>
            <translation>Vuosi</translation>
        </message>
        <message>
            <source>Month</source>
            <translation>Kuukausi</translation>
        </message>
        <message>
            <source>Day</source>
            <translation>Päivä</translation>
        </message>
    </context>
    <context>
        <name>TvGlucoseTabView</name>
        <message>
            <source>Graph</source>
            <translation>Kaavio</translation>
        </message>
        <message>
            <source>Analysis Matrix</source>
            <translation>Tilastotaulukko</translation>
        </message>
    </context>
    <context>
        <name>TvGlucoseAnalyser</name>
        <message>
            <source>Analysis period: </source>
            <translation>Analyysijakso: </translation>
        </message>
        <message>
            <source>Readings in the period</source>
            <translation>Jakson mittaukset</translation>
        </message>
        <message>
            <source>Readings analysed</source>
            <translation>Analysoidut mittaukset</translation>
        </message>
        <message>
            <source>Control solution tests, left out of the analysis</source>
            <translation>Kontrolliliuostestit, jätetty analyysin ulkopuolelle</translation>
        </message>
        <message>
            <source>Avg</source>
            <translation>Keskiarvo</translation>
        </message>
        <message>
            <source>Min</source>
            <translation>Min</translation>
        </message>
        <message>
            <source>Max</source>
            <translation>Maks</translation>
        </message>
        <message>
            <source>SD</source>
            <translation>Keskihajonta</translation>
        </message>
        <message>
            <source>Count of measurement</source>
            <translation>Mittausten määrä</translation>
        </message>
        <message>
            <source>Hypo</source>
            <translation>Hypo</translation>
        </message>
        <message>
            <source>Other</source>
            <comment>in-range count</comment>
            <translation>Tavoite</translation>
        </message>
        <message>
            <source>Hyper</source>
            <translation>Hyper</translation>
        </message>
        <message>
            <source>Count</source>
            <translation>Yhteensä</translation>
        </message>
        <message>
            <source>Statistics</source>
            <translation>Tilastot</translation>
        </message>
    </context>
    <context>
        <name>TfrDeviceList</name>
        <message>
            <source>Product</source>
            <translation>Tuote</translation>
        </message>
        <message>
            <source>Serial no</source>
            <translation>Sarjanumero</translation>
        </message>
        <message>
            <source>New</source>
            <translation>Uusi</translation>
        </message>
        <message>
            <source>Device list</source>
            <translation>Mittarit</translation>
        </message>
    </context>
    <context>
        <name>TvAboutDlg</name>
        <message>
            <source>About</source>
            <translation>Tietoja</translation>
        </message>
        <message>
            <source>This program is provided by Orvane, Inc.</source>
            <translation>Ohjelman tarjoaa Orvane, Inc.</translation>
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
            <translation>Etunimi</translation>
        </message>
        <message>
            <source>Last name</source>
            <translation>Sukunimi</translation>
        </message>
        <message>
            <source>Target glucose</source>
            <translation>Tavoiteverensokeri</translation>
        </message>
        <message>
            <source>Device list</source>
            <translation>Mittarit</translation>
        </message>
        <message>
            <source>Ok</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Peruuta</translation>
        </message>
        <message>
            <source>User Information</source>
            <translation>Potilaan tiedot</translation>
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
            <translation>Etunimi</translation>
        </message>
        <message>
            <source>Last name</source>
            <translation>Sukunimi</translation>
        </message>
        <message>
            <source>Ok</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Peruuta</translation>
        </message>
        <message>
            <source>e-mail</source>
            <translation>Sähköposti</translation>
        </message>
        <message>
            <source>Gender</source>
            <translation>Sukupuoli</translation>
        </message>
        <message>
            <source>Birthdate</source>
            <translation>Syntymäaika</translation>
        </message>
        <message>
            <source>Height</source>
            <translation>Pituus</translation>
        </message>
        <message>
            <source>Weight</source>
            <translation>Paino</translation>
        </message>
        <message>
            <source>Diabetic type</source>
            <translation>Diabetestyyppi</translation>
        </message>
        <message>
            <source>Diabetic since</source>
            <translation>Diagnoosipäivä</translation>
        </message>
        <message>
            <source>Target glucose</source>
            <translation>Tavoiteverensokeri</translation>
        </message>
        <message>
            <source>Device list</source>
            <translation>Mittarit</translation>
        </message>
        <message>
            <source>Phone</source>
            <translation>Puhelin</translation>
        </message>
        <message>
            <source>User Infomation</source>
            <translation>Potilaan tiedot</translation>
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
            <translation>Pituuden yksikkö</translation>
        </message>
        <message>
            <source>Weight unit</source>
            <translation>Painon yksikkö</translation>
        </message>
    </context>
    <context>
        <name>TvUserInfo</name>
        <message>
            <source>e-mail</source>
            <translation>Sähköposti</translation>
        </message>
        <message>
            <source>Gender</source>
            <translation>Sukupuoli</translation>
        </message>
        <message>
            <source>Birthdate</source>
            <translation>Syntymäaika</translation>
        </message>
        <message>
            <source>Height</source>
            <translation>Pituus</translation>
        </message>
        <message>
            <source>Weight</source>
            <translation>Paino</translation>
        </message>
        <message>
            <source>Diabetic type</source>
            <translation>Diabetestyyppi</translation>
        </message>
        <message>
            <source>Diabetic since</source>
            <translation>Diagnoosipäivä</translation>
        </message>
        <message>
            <source>Target glucose</source>
            <translation>Tavoiteverensokeri</translation>
        </message>
        <message>
            <source>Device list</source>
            <translation>Mittarit</translation>
        </message>
        <message>
            <source>Last updated -</source>
            <translation>Viimeksi päivitetty -</translation>
        </message>
    </context>
    <context>
        <name>TvUserEditDlgBase</name>
        <message>
            <source>The patient could not be saved because another program is using the database. Close the other program, then press Ok again.</source>
            <translation>Potilaan tietoja ei voitu tallentaa, koska toinen ohjelma käyttää tietokantaa. Sulje toinen ohjelma ja paina sitten OK uudelleen.</translation>
        </message>
        <message>
            <source>The patient could not be saved because the database file cannot be written (it is read-only).</source>
            <translation>Potilaan tietoja ei voitu tallentaa, koska tietokantatiedostoon ei voi kirjoittaa (se on vain luku -tilassa).</translation>
        </message>
        <message>
            <source>The patient could not be saved because the database reported an error.</source>
            <translation>Potilaan tietoja ei voitu tallentaa, koska tietokanta ilmoitti virheestä.</translation>
        </message>
        <message>
            <source>Nothing of this change was stored.</source>
            <translation>Mitään tästä muutoksesta ei tallennettu.</translation>
        </message>
        <message>
            <source>The birth date does not exist. Choose another day.</source>
            <translation>Syntymäaikaa ei ole olemassa. Valitse toinen päivä.</translation>
        </message>
        <message>
            <source>The diagnosis date does not exist. Choose another day.</source>
            <translation>Diagnoosipäivää ei ole olemassa. Valitse toinen päivä.</translation>
        </message>
        <message>
            <source>Enter both bounds of the target range as numbers in %1.</source>
            <translation>Anna tavoitealueen molemmat rajat lukuina yksikössä %1.</translation>
        </message>
        <message>
            <source>Patient not saved</source>
            <translation>Potilasta ei tallennettu</translation>
        </message>
        <message>
            <source>Required: the patient is saved with both names.</source>
            <translation>Pakollinen: potilas tallennetaan vasta, kun molemmat nimet on annettu.</translation>
        </message>
    </context>
    <context>
        <name>TvUserGlucose</name>
        <message>
            <source>Reading the patient&apos;s readings…</source>
            <translation>Potilaan mittauksia luetaan…</translation>
        </message>
        <message>
            <source>Create New User</source>
            <translation>Uusi potilas</translation>
        </message>
        <message>
            <source>Create new user to add the data.</source>
            <translation>Luo uusi potilas ja lisää tiedot hänelle.</translation>
        </message>
        <message>
            <source>Add to existing user</source>
            <translation>Lisää potilaalle</translation>
        </message>
        <message>
            <source>Add data to an existing user.</source>
            <translation>Lisää tiedot olemassa olevalle potilaalle.</translation>
        </message>
        <message>
            <source>Print current data set as a Report.</source>
            <translation>Tulosta nykyiset tiedot raporttina.</translation>
        </message>
        <message>
            <source>Export Logbook as a Excel file format.</source>
            <translation>Vie päiväkirja Excel-tiedostomuodossa.</translation>
        </message>
        <message>
            <source>Export Logbook as a CSV file format.</source>
            <translation>Vie päiväkirja CSV-tiedostomuodossa.</translation>
        </message>
        <message>
            <source>Delete current data.</source>
            <translation>Poista nykyiset tiedot.</translation>
        </message>
        <message>
            <source>Returned to User List</source>
            <translation>Takaisin potilasluetteloon</translation>
        </message>
        <message>
            <source>There are unsaved changes on this logbook. Continue?</source>
            <translation>Päiväkirjassa on tallentamattomia muutoksia. Jatketaanko?</translation>
        </message>
        <message>
            <source>Logbook and chart</source>
            <translation>Päiväkirja ja kuvaaja</translation>
        </message>
        <message>
            <source>Ranges and profile</source>
            <translation>Alueet ja profiili</translation>
        </message>
        <message>
            <source>Report</source>
            <translation>Raportti</translation>
        </message>
        <message>
            <source>Export to Excel</source>
            <translation>Vie Excel-tiedostoon</translation>
        </message>
        <message>
            <source>Export to CSV</source>
            <translation>Vie CSV-tiedostoon</translation>
        </message>
        <message>
            <source>Discard these readings</source>
            <translation>Hylkää nämä mittaukset</translation>
        </message>
        <message>
            <source>Enter edits the patient&apos;s details.</source>
            <translation>Enter muokkaa potilaan tietoja.</translation>
        </message>
    </context>
    <context>
        <name>TvUserListForm</name>
        <message>
            <source>Search User</source>
            <translation>Hae potilasta</translation>
        </message>
        <message>
            <source>Name</source>
            <translation>Nimi</translation>
        </message>
        <message>
            <source>Last Update</source>
            <translation>Viimeksi päivitetty</translation>
        </message>
        <message>
            <source>Sort by</source>
            <translation>Lajittele</translation>
        </message>
        <message>
            <source>Patient details</source>
            <translation>Potilaan tiedot</translation>
        </message>
        <message>
            <source>Data Count</source>
            <translation>Mittausten määrä</translation>
        </message>
        <message>
            <source>Export all patients</source>
            <translation>Vie kaikki potilaat</translation>
        </message>
        <message>
            <source>Saves the readings of all patients in one spreadsheet file (%1).</source>
            <translation>Tallentaa kaikkien potilaiden mittaukset yhteen taulukkotiedostoon (%1).</translation>
        </message>
        <message>
            <source>Open</source>
            <translation>Avaa</translation>
        </message>
        <message>
            <source>Report</source>
            <translation>Raportti</translation>
        </message>
        <message>
            <source>Edit</source>
            <translation>Muokkaa</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>Poista</translation>
        </message>
        <message>
            <source>Patients</source>
            <translation>Potilaat</translation>
        </message>
        <message>
            <source>Press Space to choose the order of the list.</source>
            <translation>Valitse luettelon järjestys painamalla välilyöntiä.</translation>
        </message>
        <message>
            <source>Enter opens the patient&apos;s readings, F2 edits the patient, Delete deletes the patient.</source>
            <translation>Enter avaa potilaan mittaukset, F2 muokkaa potilasta ja Delete poistaa potilaan.</translation>
        </message>
        <message>
            <source>Search</source>
            <translation>Hae</translation>
        </message>
    </context>
    <context>
        <name>TvUserListSelectDlg</name>
        <message>
            <source>Search User</source>
            <translation>Hae potilasta</translation>
        </message>
        <message>
            <source>Name</source>
            <translation>Nimi</translation>
        </message>
        <message>
            <source>Last Update</source>
            <translation>Viimeksi päivitetty</translation>
        </message>
        <message>
            <source>Add to existing user</source>
            <translation>Lisää olemassa olevalle potilaalle</translation>
        </message>
        <message>
            <source>Ok</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Peruuta</translation>
        </message>
        <message>
            <source>Birthdate</source>
            <translation>Syntymäaika</translation>
        </message>
        <message>
            <source>Data Count</source>
            <translation>Mittausten määrä</translation>
        </message>
        <message>
            <source>Search</source>
            <translation>Hae</translation>
        </message>
        <message>
            <source>Patients</source>
            <translation>Potilaat</translation>
        </message>
    </context>
    <context>
        <name>TvGlucoseExportDlg</name>
        <message>
            <source>Export glucose data</source>
            <translation>Verensokeritietojen vienti</translation>
        </message>
        <message>
            <source>Output File</source>
            <translation>Tulostiedosto</translation>
        </message>
        <message>
            <source>Save to File</source>
            <translation>Tallenna tiedostoon</translation>
        </message>
        <message>
            <source>Send an Email</source>
            <translation>Lähetä sähköpostina</translation>
        </message>
        <message>
            <source>Data Selection</source>
            <translation>Tietojen valinta</translation>
        </message>
        <message>
            <source>Graph Period</source>
            <translation>Kaavion jakso</translation>
        </message>
        <message>
            <source>Complete Period</source>
            <translation>Koko jakso</translation>
        </message>
        <message>
            <source>Output Format</source>
            <translation>Tiedostomuoto</translation>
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
            <translation>Peruuta</translation>
        </message>
        <message>
            <source>Excel File Format(*.xls)</source>
            <translation>Excel-tiedostomuoto (*.xls)</translation>
        </message>
        <message>
            <source>CSV File Format(*.csv)</source>
            <translation>CSV-tiedostomuoto (*.csv)</translation>
        </message>
        <message>
            <source>Nothing was saved. Choose another folder or check that the disk or memory stick is present and has room, then try again.</source>
            <translation>Mitään ei tallennettu. Valitse toinen kansio tai tarkista, että levy tai muistitikku on paikallaan ja siinä on tilaa, ja yritä uudelleen.</translation>
        </message>
        <message>
            <source>The e-mail was not prepared.</source>
            <translation>Sähköpostia ei valmisteltu.</translation>
        </message>
        <message>
            <source>Custome Period</source>
            <translation>Oma jakso</translation>
        </message>
        <message>
            <source>File name</source>
            <translation>Tiedostonimi</translation>
        </message>
        <message>
            <source>Browse</source>
            <translation>Selaa</translation>
        </message>
        <message>
            <source>Choose the file to save to</source>
            <translation>Valitse tiedosto, johon tallennetaan</translation>
        </message>
        <message>
            <source>First day</source>
            <translation>Ensimmäinen päivä</translation>
        </message>
        <message>
            <source>Last day</source>
            <translation>Viimeinen päivä</translation>
        </message>
    </context>
    <context>
        <name>TvFileWorkCompleteDlg</name>
        <message>
            <source>Operation complete</source>
            <translation>Toiminto valmis</translation>
        </message>
        <message>
            <source>Path:</source>
            <translation>Polku:</translation>
        </message>
        <message>
            <source>Open</source>
            <translation>Avaa</translation>
        </message>
        <message>
            <source>Open Folder</source>
            <translation>Avaa kansio</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Sulje</translation>
        </message>
    </context>
    <context>
        <name>TMailHandOff</name>
        <message>
            <source>No folder for the e-mail attachment could be made: %1</source>
            <translation>Sähköpostin liitteelle ei voitu luoda kansiota: %1</translation>
        </message>
        <message>
            <source>xdg-email is not installed.</source>
            <translation>xdg-email ei ole asennettu.</translation>
        </message>
        <message>
            <source>%1 could not be started.</source>
            <translation>Ohjelmaa %1 ei voitu käynnistää.</translation>
        </message>
        <message>
            <source>The e-mail could not be handed to the mail program: %1</source>
            <translation>Sähköpostia ei voitu välittää sähköpostiohjelmalle: %1</translation>
        </message>
    </context>
    <context>
        <name>TvDeviceDownloadMgrDlg</name>
        <message>
            <source>Device Download Manager</source>
            <translation>Verensokerimittarin latausten hallinta</translation>
        </message>
        <message>
            <source>The measurement data from connected devivce synchronizes to the application&apos;s database.  This process will take some time.</source>
            <translation>Liitetyn verensokerimittarin mittaukset synkronoidaan ohjelman tietokantaan. Tämä voi kestää hetken.</translation>
        </message>
        <message>
            <source>Status :</source>
            <translation>Tila:</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Sulje</translation>
        </message>
        <message>
            <source>Downloading data from connected device...</source>
            <translation>Ladataan mittauksia liitetystä verensokerimittarista...</translation>
        </message>
        <message>
            <source>Download data synchronization to database...</source>
            <translation>Synkronoidaan ladattuja mittauksia tietokantaan...</translation>
        </message>
        <message>
            <source>Synchronization finished.</source>
            <translation>Synkronointi valmis.</translation>
        </message>
        <message>
            <source>Download failed: it ended before the meter had sent everything (cable pulled or meter switched off). Nothing was stored from this download. Plug the meter in again to download its readings.</source>
            <translation>Lataus epäonnistui: yhteys katkesi ennen kuin verensokerimittari oli lähettänyt kaiken (kaapeli irrotettiin tai mittari sammutettiin). Tästä latauksesta ei tallennettu mitään. Kytke verensokerimittari uudelleen ja lataa mittaukset.</translation>
        </message>
    </context>
    <context>
        <name>TvDeviceWriteIDDlg</name>
        <message>
            <source>Data Load from the Glucose Meter.</source>
            <translation>Tietojen lataus verensokerimittarista</translation>
        </message>
        <message>
            <source>Load complete of all data from the glucose meter</source>
            <translation>Kaikki tiedot ladattu verensokerimittarista</translation>
        </message>
        <message>
            <source>Please press power button of the glucose meter to give the Device-ID.</source>
            <translation>Anna verensokerimittarille laitetunnus painamalla mittarin virtapainiketta.</translation>
        </message>
        <message>
            <source>Operation completed successfully .If you want date and time correction, please press the power button</source>
            <translation>Toiminto onnistui. Jos haluat korjata päivämäärän ja kellonajan, paina virtapainiketta.</translation>
        </message>
        <message>
            <source>Ok</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Peruuta</translation>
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
            <translation>Peruuta</translation>
        </message>
        <message>
            <source>Date and time synchronization</source>
            <translation>Päivämäärän ja ajan synkronointi</translation>
        </message>
        <message>
            <source>Device date and time synchronization</source>
            <translation>Verensokerimittarin päivämäärän ja ajan synkronointi</translation>
        </message>
        <message>
            <source>Please press power button of the glucose meter for date and time correction</source>
            <translation>Korjaa päivämäärä ja kellonaika painamalla verensokerimittarin virtapainiketta.</translation>
        </message>
    </context>
    <context>
        <name>TvPreferencesDlg</name>
        <message>
            <source>Preferences</source>
            <translation>Asetukset</translation>
        </message>
        <message>
            <source>Glucose</source>
            <translation>Verensokeri</translation>
        </message>
        <message>
            <source>Unit:</source>
            <translation>Yksikkö:</translation>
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
            <translation>Virheellinen arvo</translation>
        </message>
        <message>
            <source>Localization</source>
            <translation>Kieli ja muodot</translation>
        </message>
        <message>
            <source>Language :</source>
            <translation>Kieli:</translation>
        </message>
        <message>
            <source>Date format:</source>
            <translation>Päivämäärän muoto:</translation>
        </message>
        <message>
            <source>Time format:</source>
            <translation>Ajan muoto:</translation>
        </message>
        <message>
            <source>Reset to default date/time format</source>
            <translation>Palauta oletusmuodot</translation>
        </message>
        <message>
            <source>Account</source>
            <translation>Tili</translation>
        </message>
        <message>
            <source>Option:</source>
            <translation>Asetus:</translation>
        </message>
        <message>
            <source>Application lockout</source>
            <translation>Ohjelman lukitus</translation>
        </message>
        <message>
            <source>Password:</source>
            <translation>Salasana:</translation>
        </message>
        <message>
            <source>Re-enter password:</source>
            <translation>Salasana uudelleen:</translation>
        </message>
        <message>
            <source>Invalid password</source>
            <translation>Virheellinen salasana</translation>
        </message>
        <message>
            <source>Graph</source>
            <translation>Kaavio</translation>
        </message>
        <message>
            <source>Y-Axis:</source>
            <translation>Y-akseli:</translation>
        </message>
        <message>
            <source>Auto Range</source>
            <translation>Automaattinen alue</translation>
        </message>
        <message>
            <source>Layout:</source>
            <translation>Asettelu:</translation>
        </message>
        <message>
            <source>One page with every chart</source>
            <translation>Kaikki kaaviot yhdellä sivulla</translation>
        </message>
        <message>
            <source>Charts on tabs</source>
            <translation>Kaaviot välilehdillä</translation>
        </message>
        <message>
            <source>Ok</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Peruuta</translation>
        </message>
        <message>
            <source>yyyy/mm/dd</source>
            <translation>vvvv/kk/pp</translation>
        </message>
        <message>
            <source>mm/dd/yyyy</source>
            <translation>kk/pp/vvvv</translation>
        </message>
        <message>
            <source>dd/mm/yyyy</source>
            <translation>pp/kk/vvvv</translation>
        </message>
        <message>
            <source>The password is asked for each time the program starts. It does not encrypt the readings: whoever can open the database file can read them. The password is kept only as a check value, never in a form that can be read back; leave both fields empty to keep the current password.</source>
            <translation>Salasana kysytään aina, kun ohjelma käynnistetään. Lukitus ei salaa mittauksia: kuka tahansa, joka voi avata tietokantatiedoston, voi lukea ne. Salasanasta tallennetaan vain tarkistusarvo, josta salasanaa ei voi lukea takaisin; jätä molemmat kentät tyhjiksi, jos haluat pitää nykyisen salasanan.</translation>
        </message>
        <message>
            <source>Backups...</source>
            <translation>Varmuuskopiot...</translation>
        </message>
        <message>
            <source>Database</source>
            <translation>Tietokanta</translation>
        </message>
        <message>
            <source>Database:</source>
            <translation>Tietokanta:</translation>
        </message>
        <message>
            <source>This computer</source>
            <translation>Tämä tietokone</translation>
        </message>
        <message>
            <source>Clinic server</source>
            <translation>Klinikan palvelin</translation>
        </message>
        <message>
            <source>Server address:</source>
            <translation>Palvelimen osoite:</translation>
        </message>
        <message>
            <source>Test connection</source>
            <translation>Testaa yhteys</translation>
        </message>
        <message>
            <source>The program never keeps the server&apos;s password: it is read from ~/.pgpass, from the file PGPASSFILE names, or from a service file.</source>
            <translation>Ohjelma ei koskaan tallenna palvelimen salasanaa: se luetaan tiedostosta ~/.pgpass, PGPASSFILE-muuttujan nimeämästä tiedostosta tai palvelutiedostosta.</translation>
        </message>
        <message>
            <source>A change applies the next time the program starts.</source>
            <translation>Muutos tulee voimaan, kun ohjelma käynnistetään seuraavan kerran.</translation>
        </message>
        <message>
            <source>Copy this computer&apos;s database to the server...</source>
            <translation>Kopioi tämän tietokoneen tietokanta palvelimelle...</translation>
        </message>
        <message>
            <source>On the clinic server its login is the lock: the server decides who may open the database, so the program&apos;s own lock cannot be set here.</source>
            <translation>Klinikan palvelimella lukituksena toimii palvelimen kirjautuminen: palvelin päättää, kuka voi avata tietokannan, joten ohjelman omaa lukitusta ei voi asettaa tässä.</translation>
        </message>
        <message>
            <source>The server address begins with postgresql://, for example postgresql://server/database?sslmode=verify-full.</source>
            <translation>Palvelimen osoite alkaa postgresql://, esimerkiksi postgresql://server/database?sslmode=verify-full.</translation>
        </message>
        <message>
            <source>Connecting to the clinic server...</source>
            <translation>Yhdistetään klinikan palvelimeen...</translation>
        </message>
        <message>
            <source>The clinic server cannot be used: %1</source>
            <translation>Klinikan palvelinta ei voi käyttää: %1</translation>
        </message>
        <message>
            <source>The clinic server answers: the connection works.</source>
            <translation>Klinikan palvelin vastaa: yhteys toimii.</translation>
        </message>
        <message>
            <source>Copying this computer&apos;s database to the clinic server...</source>
            <translation>Kopioidaan tämän tietokoneen tietokantaa klinikan palvelimelle...</translation>
        </message>
        <message>
            <source>Copied to the clinic server – patients: %1, blood glucose meters: %2, readings: %3. The readings per patient and per meter and their checksum agree with this computer&apos;s database, which is kept as it is.</source>
            <translation>Kopioitu klinikan palvelimelle – potilaat: %1, verensokerimittarit: %2, mittaukset: %3. Mittausten määrät potilaittain ja mittareittain sekä niiden tarkistussumma täsmäävät tämän tietokoneen tietokantaan, joka säilyy ennallaan.</translation>
        </message>
        <message>
            <source>Press OK to use the clinic server from the next start. Readings downloaded on this computer before then are not on the server.</source>
            <translation>Paina OK, niin klinikan palvelinta käytetään seuraavasta käynnistyksestä alkaen. Tällä tietokoneella sitä ennen ladatut mittaukset eivät ole palvelimella.</translation>
        </message>
        <message>
            <source>The database on the clinic server already holds data, so nothing was copied: this computer&apos;s database goes only into an empty one.</source>
            <translation>Klinikan palvelimen tietokannassa on jo tietoja, joten mitään ei kopioitu: tämän tietokoneen tietokannan voi kopioida vain tyhjään tietokantaan.</translation>
        </message>
        <message>
            <source>This computer&apos;s database was not copied to the clinic server; nothing was kept there.</source>
            <translation>Tämän tietokoneen tietokantaa ei kopioitu klinikan palvelimelle; palvelimelle ei jäänyt mitään.</translation>
        </message>
        <message>
            <source>Copied to the clinic server.</source>
            <translation>Kopioitu klinikan palvelimelle.</translation>
        </message>
        <message>
            <source>Not copied.</source>
            <translation>Ei kopioitu.</translation>
        </message>
        <message>
            <source>Nothing was saved.</source>
            <translation>Mitään ei tallennettu.</translation>
        </message>
        <message>
            <source>The database choice could not be kept, so the next start opens the same database as this one.</source>
            <translation>Tietokantavalintaa ei voitu tallentaa, joten seuraava käynnistys avaa saman tietokannan kuin tämä.</translation>
        </message>
        <message>
            <source>This computer&apos;s database is opened from the next start.</source>
            <translation>Tämän tietokoneen tietokanta avataan seuraavasta käynnistyksestä alkaen.</translation>
        </message>
        <message>
            <source>The clinic server is opened from the next start.</source>
            <translation>Klinikan palvelin avataan seuraavasta käynnistyksestä alkaen.</translation>
        </message>
        <message>
            <source>Open this computer&apos;s database now? The window closes and opens again on it.</source>
            <translation>Avataanko tämän tietokoneen tietokanta nyt? Ikkuna sulkeutuu ja avautuu uudelleen tällä tietokannalla.</translation>
        </message>
        <message>
            <source>Open the clinic server now? The window closes and opens again on it.</source>
            <translation>Avataanko klinikan palvelin nyt? Ikkuna sulkeutuu ja avautuu uudelleen klinikan palvelimella.</translation>
        </message>
    </context>
    <context>
        <name>TvGlucoseReportDlgChart</name>
        <message>
            <source>Meal analysis</source>
            <translation>Ateria-analyysi</translation>
        </message>
        <message>
            <source>Integrated Analysis</source>
            <translation>Kokonaisanalyysi</translation>
        </message>
        <message>
            <source>Hypo analysis</source>
            <translation>Hypoanalyysi</translation>
        </message>
        <message>
            <source>Hyper analysis</source>
            <translation>Hyperanalyysi</translation>
        </message>
        <message>
            <source>Name</source>
            <translation>Nimi</translation>
        </message>
        <message>
            <source>Birthdate</source>
            <translation>Syntymäaika</translation>
        </message>
        <message>
            <source>Date of service</source>
            <translation>Käyntipäivä</translation>
        </message>
        <message>
            <source>Glucose graph</source>
            <translation>Verensokerikaavio</translation>
        </message>
        <message>
            <source>Target</source>
            <comment>target range, heading of the legend</comment>
            <translation>Tavoitealue</translation>
        </message>
        <message>
            <source>Target</source>
            <comment>count of readings in the target range</comment>
            <translation>Tavoite</translation>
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
            <translation>Analyysitaulukko</translation>
        </message>
        <message>
            <source>Avg</source>
            <translation>Keskiarvo</translation>
        </message>
        <message>
            <source>Min</source>
            <translation>Min</translation>
        </message>
        <message>
            <source>Max</source>
            <translation>Maks</translation>
        </message>
        <message>
            <source>SD</source>
            <translation>Keskihajonta</translation>
        </message>
        <message>
            <source>Measurement count</source>
            <translation>Mittausten määrä</translation>
        </message>
        <message>
            <source>Sum</source>
            <translation>Yhteensä</translation>
        </message>
        <message>
            <source>Note</source>
            <translation>Huomautus</translation>
        </message>
        <message>
            <source>Orvane, Inc. | 2100 Lakeside Drive, Suite 300 | Bellevue, WA 98004 | USA</source>
            <translation>Orvane, Inc. | 2100 Lakeside Drive, Suite 300 | Bellevue, WA 98004 | USA</translation>
        </message>
        <message>
            <source>Device serial-no</source>
            <translation>Mittarin sarjanumero</translation>
        </message>
        <message>
            <source>Meal Analysis</source>
            <translation>Ateria-analyysi</translation>
        </message>
        <message>
            <source>Hypo Analysis</source>
            <translation>Hypoanalyysi</translation>
        </message>
        <message>
            <source>Hyper Analysis</source>
            <translation>Hyperanalyysi</translation>
        </message>
    </context>
    <context>
        <name>TvGlucoseReportNoteDlg</name>
        <message>
            <source>&lt;Note&gt;</source>
            <translation>&lt;Huomautus&gt;</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Peruuta</translation>
        </message>
    </context>
    <context>
        <name>TvGlucosePrintDlg</name>
        <message>
            <source>Print</source>
            <translation>Tulosta</translation>
        </message>
        <message>
            <source>Report</source>
            <translation>Raportti</translation>
        </message>
        <message>
            <source>Printer Properties</source>
            <translation>Tulostimen ominaisuudet</translation>
        </message>
        <message>
            <source>Quality:</source>
            <translation>Laatu:</translation>
        </message>
        <message>
            <source>Embedded Font</source>
            <translation>Upotetut fontit</translation>
        </message>
        <message>
            <source>Report Settings</source>
            <translation>Raportin asetukset</translation>
        </message>
        <message>
            <source>Edit Note</source>
            <translation>Muokkaa huomautusta</translation>
        </message>
        <message>
            <source>Header / Footer Settings</source>
            <translation>Ylä- ja alatunnisteen asetukset</translation>
        </message>
        <message>
            <source>Preview Settings</source>
            <translation>Esikatselun asetukset</translation>
        </message>
        <message>
            <source>Page width</source>
            <translation>Sivun leveys</translation>
        </message>
        <message>
            <source>Whole page</source>
            <translation>Koko sivu</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Sulje</translation>
        </message>
        <message>
            <source>Save as PDF</source>
            <translation>Tallenna PDF-tiedostona</translation>
        </message>
        <message>
            <source>Save as JPG</source>
            <translation>Tallenna JPG-kuvana</translation>
        </message>
        <message>
            <source>Send e-mail (PDF)</source>
            <translation>Lähetä sähköposti (PDF)</translation>
        </message>
        <message>
            <source>Send e-mail (JPG)</source>
            <translation>Lähetä sähköposti (JPG)</translation>
        </message>
        <message>
            <source>No printer is installed.</source>
            <translation>Tulostinta ei ole asennettu.</translation>
        </message>
        <message>
            <source>The report could not be printed on %1.</source>
            <translation>Raporttia ei voitu tulostaa tulostimella %1.</translation>
        </message>
        <message>
            <source>JPEG Image Format (*.jpg *.jpeg)</source>
            <translation>JPEG-kuva (*.jpg *.jpeg)</translation>
        </message>
        <message>
            <source>The report could not be written to %1.</source>
            <translation>Raporttia ei voitu tallentaa tiedostoon %1.</translation>
        </message>
        <message>
            <source>Done</source>
            <translation>Valmis</translation>
        </message>
        <message>
            <source>Copy:</source>
            <translation>Kopiot:</translation>
        </message>
        <message>
            <source>PDF Docoument Format (*.pdf)</source>
            <translation>PDF-asiakirja (*.pdf)</translation>
        </message>
        <message>
            <source>Adds a page with the readings in the glucose ranges, mean, SD and CV, and the daily profile.</source>
            <translation>Lisää sivun, jolla ovat mittaukset verensokerin alueittain, keskiarvo, keskihajonta, variaatiokerroin ja vuorokausiprofiili.</translation>
        </message>
        <message>
            <source>Page 2: ranges and daily profile</source>
            <translation>Sivu 2: alueet ja vrk-profiili</translation>
        </message>
        <message>
            <source>Prints the report (Ctrl+P).</source>
            <translation>Tulostaa raportin (Ctrl+P).</translation>
        </message>
        <message>
            <source>Choose the printer</source>
            <translation>Valitse tulostin</translation>
        </message>
        <message>
            <source>Saves the report in the chosen form (Ctrl+S).</source>
            <translation>Tallentaa raportin valitussa muodossa (Ctrl+S).</translation>
        </message>
        <message>
            <source>Choose how to save</source>
            <translation>Valitse tallennustapa</translation>
        </message>
        <message>
            <source>Zoom</source>
            <translation>Zoomaus</translation>
        </message>
        <message>
            <source>Report preview</source>
            <translation>Raportin esikatselu</translation>
        </message>
        <message>
            <source>The fonts are always embedded in the PDF file.</source>
            <translation>Fontit upotetaan aina PDF-tiedostoon.</translation>
        </message>
    </context>
    <context>
        <name>TfrBgImg</name>
        <message>
            <source>Background</source>
            <translation>Tausta</translation>
        </message>
        <message>
            <source>My Photos</source>
            <translation>Oma kuva</translation>
        </message>
        <message>
            <source>Open</source>
            <translation>Avaa</translation>
        </message>
        <message>
            <source>Monochrome</source>
            <translation>Yksivärinen</translation>
        </message>
        <message>
            <source>Sentence</source>
            <translation>Teksti</translation>
        </message>
        <message>
            <source>Display</source>
            <translation>Näytä</translation>
        </message>
        <message>
            <source>Bold</source>
            <translation>Lihavointi</translation>
        </message>
        <message>
            <source>Italic</source>
            <translation>Kursivointi</translation>
        </message>
        <message>
            <source>Underline</source>
            <translation>Alleviivaus</translation>
        </message>
        <message>
            <source>Align left</source>
            <translation>Tasaa vasemmalle</translation>
        </message>
        <message>
            <source>Centre</source>
            <translation>Keskitä</translation>
        </message>
        <message>
            <source>Align right</source>
            <translation>Tasaa oikealle</translation>
        </message>
        <message>
            <source>Top</source>
            <translation>Ylös</translation>
        </message>
        <message>
            <source>Middle</source>
            <translation>Keskelle</translation>
        </message>
        <message>
            <source>Bottom</source>
            <translation>Alas</translation>
        </message>
        <message>
            <source>Reset Default</source>
            <translation>Palauta oletus</translation>
        </message>
        <message>
            <source>All (*.png *.jpg *.jpeg *.bmp)</source>
            <translation>Kaikki kuvat (*.png *.jpg *.jpeg *.bmp)</translation>
        </message>
        <message>
            <source>Portable Network Graphics (*.png)</source>
            <translation>PNG-kuva (*.png)</translation>
        </message>
        <message>
            <source>JPEG Image File (*.jpg *.jpeg)</source>
            <translation>JPEG-kuva (*.jpg *.jpeg)</translation>
        </message>
        <message>
            <source>Bitmaps (*.bmp)</source>
            <translation>Bittikartta (*.bmp)</translation>
        </message>
        <message>
            <source>The picture %1 could not be read. Choose a PNG, JPEG or BMP picture.</source>
            <translation>Kuvaa %1 ei voitu lukea. Valitse PNG-, JPEG- tai BMP-kuva.</translation>
        </message>
    </context>
    <context>
        <name>TvBgImgEditDlg</name>
        <message>
            <source>Header / Footer Edit</source>
            <translation>Ylä- ja alatunnisteen muokkaus</translation>
        </message>
        <message>
            <source>Header</source>
            <translation>Ylätunniste</translation>
        </message>
        <message>
            <source>Footer</source>
            <translation>Alatunniste</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Peruuta</translation>
        </message>
    </context>
    <context>
        <name>TvmGlucoseInsight</name>
        <message>
            <source>Very low</source>
            <translation>Erittäin matala</translation>
        </message>
        <message>
            <source>Low</source>
            <translation>Matala</translation>
        </message>
        <message>
            <source>In range</source>
            <translation>Tavoitealueella</translation>
        </message>
        <message>
            <source>High</source>
            <translation>Korkea</translation>
        </message>
        <message>
            <source>Very high</source>
            <translation>Erittäin korkea</translation>
        </message>
        <message>
            <source>Below range</source>
            <translation>Tavoitealueen alapuolella</translation>
        </message>
        <message>
            <source>Above range</source>
            <translation>Tavoitealueen yläpuolella</translation>
        </message>
    </context>
    <context>
        <name>TReportPage</name>
        <message>
            <source>Glucose ranges and daily profile</source>
            <translation>Verensokerin alueet ja vuorokausiprofiili</translation>
        </message>
    </context>
    <context>
        <name>GlucoseInsightPaint</name>
        <message>
            <source>No readings in this period</source>
            <translation>Tällä jaksolla ei ole mittauksia</translation>
        </message>
        <message>
            <source>% of readings</source>
            <translation>% mittauksista</translation>
        </message>
        <message>
            <source>Readings</source>
            <translation>Mittauksia</translation>
        </message>
        <message>
            <source>Consensus goals</source>
            <translation>Konsensustavoitteet</translation>
        </message>
        <message>
            <source>Fingerstick readings: shares of readings, not time in range.</source>
            <translation>Sormenpäämittaukset: osuus mittauksista, ei aika tavoitealueella.</translation>
        </message>
        <message>
            <source>stable</source>
            <translation>vakaa</translation>
        </message>
        <message>
            <source>unstable</source>
            <translation>epävakaa</translation>
        </message>
        <message>
            <source>Mean</source>
            <translation>Keskiarvo</translation>
        </message>
        <message>
            <source>SD</source>
            <translation>Keskihajonta</translation>
        </message>
        <message>
            <source>CV</source>
            <translation>Variaatiokerroin (CV)</translation>
        </message>
        <message>
            <source>Readings per day</source>
            <translation>Mittauksia päivässä</translation>
        </message>
        <message>
            <source>Days with readings</source>
            <translation>Mittauspäiviä</translation>
        </message>
        <message>
            <source>%1 of %2</source>
            <translation>%1/%2</translation>
        </message>
        <message>
            <source>Daily profile</source>
            <translation>Vuorokausiprofiili</translation>
        </message>
        <message>
            <source>Percentiles: linear interpolation between order statistics</source>
            <translation>Persentiilit: lineaarinen interpolointi järjestystunnuslukujen välillä</translation>
        </message>
        <message>
            <source>Median</source>
            <translation>Mediaani</translation>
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
            <translation>Tavoitealue</translation>
        </message>
        <message>
            <source>Single readings (hours with fewer than %1)</source>
            <translation>Yksittäiset mittaukset (tunnit, joilla alle %1 mittausta)</translation>
        </message>
        <message>
            <source>control solution left out: %1</source>
            <translation>kontrolliliuos jätetty pois: %1</translation>
        </message>
    </context>
    <context>
        <name>TvGlucoseInsight</name>
        <message>
            <source>Period:</source>
            <translation>Jakso:</translation>
        </message>
        <message>
            <source>Glucose ranges and figures</source>
            <translation>Verensokerin alueet ja luvut</translation>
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
            <translation>Potilasluetteloa ei ladattu</translation>
        </message>
        <message>
            <source>Patient not opened</source>
            <translation>Potilasta ei avattu</translation>
        </message>
        <message>
            <source>Patient not shown</source>
            <translation>Potilasta ei näytetty</translation>
        </message>
        <message>
            <source>Patient not edited</source>
            <translation>Potilasta ei muokattu</translation>
        </message>
        <message>
            <source>Patient not created</source>
            <translation>Potilasta ei luotu</translation>
        </message>
        <message>
            <source>Patient not deleted</source>
            <translation>Potilasta ei poistettu</translation>
        </message>
        <message>
            <source>Action not completed</source>
            <translation>Toimintoa ei suoritettu loppuun</translation>
        </message>
        <message>
            <source>The program met an unexpected error, so this could not be done.</source>
            <translation>Ohjelmassa tapahtui odottamaton virhe, joten tätä ei voitu tehdä.</translation>
        </message>
        <message>
            <source>Try again. If it happens again, close the program and start it again.</source>
            <translation>Yritä uudelleen. Jos sama toistuu, sulje ohjelma ja käynnistä se uudelleen.</translation>
        </message>
        <message>
            <source>Another program is using the database, so this could not be done.</source>
            <translation>Toinen ohjelma käyttää tietokantaa, joten tätä ei voitu tehdä.</translation>
        </message>
        <message>
            <source>Close the other program or wait until it is done, then try again.</source>
            <translation>Sulje toinen ohjelma tai odota, kunnes se on valmis, ja yritä sitten uudelleen.</translation>
        </message>
        <message>
            <source>The database file cannot be written (it is read-only), so this could not be done.</source>
            <translation>Tietokantatiedostoon ei voi kirjoittaa (se on vain luku -tilassa), joten tätä ei voitu tehdä.</translation>
        </message>
        <message>
            <source>Make the database file writable (ask whoever looks after this computer), then try again.</source>
            <translation>Salli kirjoittaminen tietokantatiedostoon (kysy tietokoneen ylläpitäjältä) ja yritä sitten uudelleen.</translation>
        </message>
        <message>
            <source>The database reported an error, so this could not be done.</source>
            <translation>Tietokanta ilmoitti virheestä, joten tätä ei voitu tehdä.</translation>
        </message>
        <message>
            <source>Check that the disk has free space and the database file is in place, then try again.</source>
            <translation>Tarkista, että levyllä on vapaata tilaa ja tietokantatiedosto on paikallaan, ja yritä sitten uudelleen.</translation>
        </message>
        <message>
            <source>The database stores a change whole or not at all: the patients and readings in it are safe.</source>
            <translation>Tietokanta tallentaa muutoksen kokonaan tai ei lainkaan: siihen tallennetut potilaat ja mittaukset ovat tallessa.</translation>
        </message>
    </context>
    <context>
        <name>TvmBackupsDlg</name>
        <message>
            <source>Daily</source>
            <translation>Päivittäinen</translation>
        </message>
        <message>
            <source>Before a database upgrade</source>
            <translation>Ennen tietokannan päivitystä</translation>
        </message>
        <message>
            <source>Before a patient was deleted</source>
            <translation>Ennen potilaan poistamista</translation>
        </message>
        <message>
            <source>Before a backup was restored</source>
            <translation>Ennen varmuuskopion palauttamista</translation>
        </message>
        <message>
            <source>Restore the backup of %1 (patients: %2, readings: %3)?</source>
            <translation>Palautetaanko varmuuskopio ajalta %1 (potilaita: %2, mittauksia: %3)?</translation>
        </message>
        <message>
            <source>The database then holds what it held at that time. Its current content is kept as a backup first, so this can be undone. The program opens the restored database at once.</source>
            <translation>Tämän jälkeen tietokannassa on se, mitä siinä oli varmuuskopion tekohetkellä. Nykyinen sisältö tallennetaan ensin varmuuskopioksi, joten palautuksen voi perua. Ohjelma avaa palautetun tietokannan heti.</translation>
        </message>
        <message>
            <source>The backup was restored. The previous content of the database is kept as the backup %1.</source>
            <translation>Varmuuskopio palautettiin. Tietokannan aiempi sisältö on tallessa varmuuskopiona %1.</translation>
        </message>
    </context>
    <context>
        <name>TvBackupsDlg</name>
        <message>
            <source>Backups</source>
            <translation>Varmuuskopiot</translation>
        </message>
        <message>
            <source>The program keeps a backup of the database every day, before an upgrade of the database and before a patient is deleted. Choose a backup to put its content back in place of the current one.</source>
            <translation>Ohjelma tekee tietokannasta varmuuskopion joka päivä, ennen tietokannan päivitystä ja ennen potilaan poistamista. Valitse varmuuskopio, jonka sisältö palautetaan nykyisen tilalle.</translation>
        </message>
        <message>
            <source>Date</source>
            <translation>Päivämäärä</translation>
        </message>
        <message>
            <source>Made</source>
            <translation>Tehty</translation>
        </message>
        <message>
            <source>Patients</source>
            <translation>Potilaat</translation>
        </message>
        <message>
            <source>Readings</source>
            <translation>Mittaukset</translation>
        </message>
        <message>
            <source>Restore</source>
            <translation>Palauta</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Sulje</translation>
        </message>
        <message>
            <source>Backups folder: %1</source>
            <translation>Varmuuskopiokansio: %1</translation>
        </message>
        <message>
            <source>The backup could not be restored; the database is as it was.</source>
            <translation>Varmuuskopiota ei voitu palauttaa; tietokanta on ennallaan.</translation>
        </message>
    </context>
    <context>
        <name>TStoreStart</name>
        <message>
            <source>%1, made %2 (patients: %3, readings: %4)</source>
            <translation>%1, tehty %2 (potilaita: %3, mittauksia: %4)</translation>
        </message>
        <message>
            <source>A database file from an earlier version of the program is in the working folder:
%1</source>
            <translation>Työkansiossa on ohjelman aiemman version tietokantatiedosto:
%1</translation>
        </message>
        <message>
            <source>The program keeps its database in its data folder and opens that one:
%1</source>
            <translation>Ohjelma pitää tietokantaa datakansiossaan ja avaa sen:
%1</translation>
        </message>
        <message>
            <source>The older file is left as it is. To work with it instead, start the program with --database &quot;%1&quot;.</source>
            <translation>Vanhempi tiedosto jätetään ennalleen. Jos haluat käyttää sitä, käynnistä ohjelma valinnalla --database &quot;%1&quot;.</translation>
        </message>
        <message>
            <source>The program now keeps its database in its data folder, where there is none yet:
%1</source>
            <translation>Ohjelma pitää nyt tietokantaa datakansiossaan, jossa ei vielä ole tietokantaa:
%1</translation>
        </message>
        <message>
            <source>Move the file into the data folder now? If not, the file is used where it is for this start, and you are asked again next time.</source>
            <translation>Siirretäänkö tiedosto nyt datakansioon? Jos ei, tiedostoa käytetään tällä kertaa nykyisessä paikassaan, ja asiaa kysytään uudelleen seuraavalla käynnistyskerralla.</translation>
        </message>
        <message>
            <source>The database %1 is damaged, so the program cannot use it.</source>
            <translation>Tietokanta %1 on vioittunut, joten ohjelma ei voi käyttää sitä.</translation>
        </message>
        <message>
            <source>The newest good backup is %1.</source>
            <translation>Uusin ehjä varmuuskopio on %1.</translation>
        </message>
        <message>
            <source>Restore this backup? What was stored after it was made is not in it. The damaged file is kept in its folder under a name ending in &quot;.damaged&quot; and the date; it is not deleted.</source>
            <translation>Palautetaanko tämä varmuuskopio? Siinä ei ole sitä, mitä on tallennettu varmuuskopion tekemisen jälkeen. Vioittunut tiedosto säilytetään samassa kansiossa nimellä, jonka lopussa on &quot;.damaged&quot; ja päivämäärä; tiedostoa ei poisteta.</translation>
        </message>
        <message>
            <source>The database %1 is damaged, and there is no good backup of it to restore. The file was not changed.</source>
            <translation>Tietokanta %1 on vioittunut, eikä siitä ole ehjää varmuuskopiota palautettavaksi. Tiedostoa ei muutettu.</translation>
        </message>
        <message>
            <source>Keep a copy of the file and ask whoever looks after this computer to recover it (the sqlite3 tool&apos;s .recover command reads what is left).</source>
            <translation>Säilytä tiedostosta kopio ja pyydä tietokoneen ylläpitäjää palauttamaan se (sqlite3-työkalun .recover-komento lukee sen, mitä on jäljellä).</translation>
        </message>
        <message>
            <source>The backup was restored. The damaged file is kept as %1.</source>
            <translation>Varmuuskopio palautettiin. Vioittunut tiedosto on tallessa nimellä %1.</translation>
        </message>
        <message>
            <source>The file could not be moved, so it is used where it is.</source>
            <translation>Tiedostoa ei voitu siirtää, joten sitä käytetään nykyisessä paikassaan.</translation>
        </message>
        <message>
            <source>This clinic server is the database chosen in Preferences. To open this computer&apos;s database instead, start the program with --database &quot;%1&quot;.</source>
            <translation>Tämä klinikan palvelin on asetuksissa valittu tietokanta. Voit avata tämän tietokoneen tietokannan käynnistämällä ohjelman valinnalla --database &quot;%1&quot;.</translation>
        </message>
    </context>
    <context>
        <name>TvmUserListForm</name>
        <message>
            <source>Delete the patient %1 with %2 and %3?</source>
            <translation>Poistetaanko potilas %1 sekä %2 ja %3?</translation>
        </message>
        <message numerus="yes">
            <source>%n meter(s)</source>
            <translation>
                <numerusform>%n verensokerimittari</numerusform>
                <numerusform>%n verensokerimittaria</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%n reading(s)</source>
            <translation>
                <numerusform>%n mittaus</numerusform>
                <numerusform>%n mittausta</numerusform>
            </translation>
        </message>
        <message>
            <source>A backup of the database is made first and kept in the folder &quot;backups&quot; beside it; Preferences &gt; Backups restores it.</source>
            <translation>Tietokannasta tehdään ensin varmuuskopio, joka säilytetään tietokannan vieressä kansiossa &quot;backups&quot;; varmuuskopion voi palauttaa kohdasta Asetukset &gt; Varmuuskopiot.</translation>
        </message>
    </context>
    <context>
        <name>TvExcelExport</name>
        <message>
            <source>Patients</source>
            <translation>Potilaat</translation>
        </message>
    </context>
    <context>
        <name>TCommandLine</name>
        <message>
            <source>No command given.</source>
            <translation>Komentoa ei annettu.</translation>
        </message>
        <message>
            <source>Unknown command: %1</source>
            <translation>Tuntematon komento: %1</translation>
        </message>
        <message>
            <source>The option --%1 does not belong to the command %2.</source>
            <translation>Valinta --%1 ei kuulu komentoon %2.</translation>
        </message>
        <message>
            <source>Run veltra-dms-cli --help for the commands and options.</source>
            <translation>Komennot ja valinnat näet komennolla veltra-dms-cli --help.</translation>
        </message>
        <message>
            <source>The command %1 needs %2.</source>
            <translation>Komennolle %1 on annettava %2.</translation>
        </message>
        <message>
            <source>Too many arguments for the command %1.</source>
            <translation>Komennolle %1 annettiin liikaa argumentteja.</translation>
        </message>
        <message>
            <source>%1 is not a date; dates are written YYYY-MM-DD.</source>
            <translation>%1 ei ole päivämäärä; päivämäärät kirjoitetaan muodossa YYYY-MM-DD.</translation>
        </message>
        <message>
            <source>--%1 takes a whole number from 1 to %2.</source>
            <translation>--%1 ottaa kokonaisluvun väliltä 1–%2.</translation>
        </message>
        <message>
            <source>There is no database at %1.</source>
            <translation>Kohteessa %1 ei ole tietokantaa.</translation>
        </message>
        <message>
            <source>the database file to copy</source>
            <translation>kopioitava tietokantatiedosto</translation>
        </message>
        <message>
            <source>The database %1 already holds data: migrate copies a database file only into an empty database. Nothing was changed.</source>
            <translation>Tietokannassa %1 on jo tietoja: migrate kopioi tietokantatiedoston vain tyhjään tietokantaan. Mitään ei muutettu.</translation>
        </message>
        <message>
            <source>Copied %1 patients, %2 meters and %3 readings into %4; the counts per patient and per meter and the checksum of the readings agree with the file.</source>
            <translation>Kopioitiin %1 potilasta, %2 verensokerimittaria ja %3 mittausta kohteeseen %4; mittausten määrät potilaittain ja mittareittain sekä mittausten tarkistussumma vastaavat tiedostoa.</translation>
        </message>
        <message>
            <source>A clinic&apos;s server: --database postgresql://HOST/DATABASE (a libpq address; the password
comes from ~/.pgpass, PGPASSFILE or a service file, never from the address).
  migrate FILE             copies the database file FILE into the empty database named by
                           --database and checks the copy (patients, meters and readings
                           counted, the readings&apos; checksum); refuses a database that holds
                           data</source>
            <translation>Klinikan palvelin: --database postgresql://PALVELIN/TIETOKANTA (libpq-osoite; salasana
luetaan tiedostosta ~/.pgpass, PGPASSFILE-tiedostosta tai palvelutiedostosta, ei koskaan osoitteesta).
  migrate TIEDOSTO         kopioi tietokantatiedoston TIEDOSTO --database-valitsimen nimeämään
                           tyhjään tietokantaan ja tarkistaa kopion (potilaat, mittarit ja
                           mittaukset laskettuina, mittausten tarkistussumma); kieltäytyy
                           tietokannasta, jossa on jo tietoja</translation>
        </message>
        <message>
            <source>Note: an older database is in the working folder (%1); this command uses the data folder&apos;s. Start the window once to move it there.</source>
            <translation>Huomautus: työkansiossa on vanhempi tietokanta (%1); tämä komento käyttää datakansion tietokantaa. Käynnistä ikkuna kerran, niin voit siirtää sen sinne.</translation>
        </message>
        <message>
            <source>The database %1 is damaged. Run the window to restore its newest good backup, or use the command restore.</source>
            <translation>Tietokanta %1 on vioittunut. Palauta sen uusin ehjä varmuuskopio ikkunassa tai käytä komentoa restore.</translation>
        </message>
        <message>
            <source>The database is locked with a password. Give it with --password-file FILE (a file only you may read) or run the command on a terminal.</source>
            <translation>Tietokanta on lukittu salasanalla. Anna salasana valinnalla --password-file FILE (tiedosto, jonka vain sinä voit lukea) tai suorita komento päätteessä.</translation>
        </message>
        <message>
            <source>The password is not correct.</source>
            <translation>Salasana on väärä.</translation>
        </message>
        <message>
            <source>The password file %1 cannot be read.</source>
            <translation>Salasanatiedostoa %1 ei voi lukea.</translation>
        </message>
        <message>
            <source>The password file %1 may be read by others. Make it yours alone (chmod 600).</source>
            <translation>Muut voivat lukea salasanatiedoston %1. Salli tiedoston lukeminen vain itsellesi (chmod 600).</translation>
        </message>
        <message>
            <source>Password: </source>
            <translation>Salasana: </translation>
        </message>
        <message>
            <source>No patient matches %1.</source>
            <translation>Yksikään potilas ei vastaa hakua %1.</translation>
        </message>
        <message>
            <source>More than one patient matches %1; give the ID or more of the name:</source>
            <translation>Useampi potilas vastaa hakua %1; anna tunnus (ID) tai enemmän nimestä:</translation>
        </message>
        <message>
            <source>Give either --days or --from and --to.</source>
            <translation>Anna joko --days tai --from ja --to.</translation>
        </message>
        <message>
            <source>The period ends before it begins.</source>
            <translation>Jakso päättyy ennen kuin se alkaa.</translation>
        </message>
        <message>
            <source>The database %1 is sound.</source>
            <translation>Tietokanta %1 on kunnossa.</translation>
        </message>
        <message>
            <source>The database %1 is damaged:</source>
            <translation>Tietokanta %1 on vioittunut:</translation>
        </message>
        <message>
            <source>Meters: %1</source>
            <translation>Verensokerimittarit: %1</translation>
        </message>
        <message>
            <source>Readings: %1 (%2 ~ %3)</source>
            <translation>Mittauksia: %1 (%2 ~ %3)</translation>
        </message>
        <message>
            <source>a patient</source>
            <translation>potilas</translation>
        </message>
        <message>
            <source>%1 (ID %2), %3 ~ %4, %5</source>
            <translation>%1 (ID %2), %3 ~ %4, %5</translation>
        </message>
        <message>
            <source>Mean %1, SD %2, CV %3</source>
            <translation>Keskiarvo %1, keskihajonta %2, CV %3</translation>
        </message>
        <message>
            <source>The command %1 needs --out FILE.</source>
            <translation>Komennolle %1 on annettava --out FILE.</translation>
        </message>
        <message>
            <source>The file %1 must end in .%2.</source>
            <translation>Tiedoston %1 päätteen on oltava jokin näistä: .%2.</translation>
        </message>
        <message>
            <source>Unknown language %1; the languages are ko, en, zh_CN, fi, sv and it.</source>
            <translation>Tuntematon kieli %1; kielet ovat ko, en, zh_CN, fi, sv ja it.</translation>
        </message>
        <message>
            <source>The report could not be written to %1.</source>
            <translation>Raporttia ei voitu kirjoittaa tiedostoon %1.</translation>
        </message>
        <message>
            <source>a patient or --all</source>
            <translation>potilas tai --all</translation>
        </message>
        <message>
            <source>The export of all patients holds every reading; it takes no period.</source>
            <translation>Kaikkien potilaiden vienti sisältää kaikki mittaukset; sille ei anneta jaksoa.</translation>
        </message>
        <message>
            <source>The export of all patients is a spreadsheet (.xls).</source>
            <translation>Kaikkien potilaiden vienti on laskentataulukko (.xls).</translation>
        </message>
        <message numerus="yes">
            <source>%1: %n readings</source>
            <translation>
                <numerusform>%1: %n mittaus</numerusform>
                <numerusform>%1: %n mittausta</numerusform>
            </translation>
        </message>
        <message>
            <source>the backup file</source>
            <translation>varmuuskopiotiedosto</translation>
        </message>
        <message>
            <source>The backup %1 cannot be read.</source>
            <translation>Varmuuskopiota %1 ei voi lukea.</translation>
        </message>
        <message>
            <source>The backup %1 is damaged; the database was not changed.</source>
            <translation>Varmuuskopio %1 on vioittunut; tietokantaa ei muutettu.</translation>
        </message>
        <message>
            <source>Restored. The content before the restore is kept in %1.</source>
            <translation>Palautettu. Palautusta edeltävä sisältö on tallessa tiedostossa %1.</translation>
        </message>
        <message>
            <source>The program&apos;s window is running and downloads the meter itself. Close it, or download in the window.</source>
            <translation>Ohjelman ikkuna on käynnissä ja lataa mittaukset itse. Sulje ikkuna tai lataa mittaukset ikkunassa.</translation>
        </message>
        <message>
            <source>Downloading: %1 of %2 readings</source>
            <translation>Ladataan mittauksia: %1/%2</translation>
        </message>
        <message>
            <source>The meter belongs to no patient. Nothing was stored; name the patient with --patient PATIENT.</source>
            <translation>Mittari ei kuulu kenellekään potilaalle. Mitään ei tallennettu; nimeä potilas valinnalla --patient PATIENT.</translation>
        </message>
        <message>
            <source>The download could not be filed under the patient.</source>
            <translation>Ladattuja mittauksia ei voitu tallentaa potilaalle.</translation>
        </message>
        <message>
            <source>The meter went away before the end of its download. Nothing was stored; plug it in again.</source>
            <translation>Mittari irrotettiin ennen kuin mittausten lataus päättyi. Mitään ei tallennettu; kytke se uudelleen.</translation>
        </message>
        <message>
            <source>The meter has no identity yet. Download it once in the window, which gives it one.</source>
            <translation>Mittarilla ei ole vielä tunnusta. Lataa mittaukset kerran ikkunassa, joka antaa sille tunnuksen.</translation>
        </message>
        <message numerus="yes">
            <source>No meter came within %n seconds.</source>
            <translation>
                <numerusform>Yhtään mittaria ei tullut %n sekunnin kuluessa.</numerusform>
                <numerusform>Yhtään mittaria ei tullut %n sekunnin kuluessa.</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%n new readings stored for %1 (ID %2); the patient has %3 readings.</source>
            <translation>
                <numerusform>%n uusi mittaus tallennettiin potilaalle %1 (ID %2); potilaalla on %3 mittausta.</numerusform>
                <numerusform>%n uutta mittausta tallennettiin potilaalle %1 (ID %2); potilaalla on %3 mittausta.</numerusform>
            </translation>
        </message>
        <message>
            <source>The database is busy in another program and did not become free in time. Try again when that program has finished.</source>
            <translation>Tietokanta on toisen ohjelman käytössä eikä vapautunut ajoissa. Yritä uudelleen, kun se ohjelma on valmis.</translation>
        </message>
        <message>
            <source>The database cannot be written: the file or its folder is read-only.</source>
            <translation>Tietokantaan ei voi kirjoittaa: tiedosto tai kansio on vain luku -tilassa.</translation>
        </message>
        <message>
            <source>The database could not be used. Nothing was changed.</source>
            <translation>Tietokantaa ei voitu käyttää. Mitään ei muutettu.</translation>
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
            <translation>Käyttö: veltra-dms-cli KOMENTO [ARGUMENTIT] [VALINNAT]

Komennot:
  list                     potilaat, heidän verensokerimittarinsa, mittausten määrä,
                           ensimmäinen ja viimeinen mittaus
  show PATIENT             potilaan mittaukset, tilastot ja alueiden luvut
       [--from DATE --to DATE | --days N]
  download [--wait SECONDS] [--patient PATIENT]
                           odottaa verensokerimittaria kaapelissa tai NFC-lukijassa
                           (oletus 30 s), lataa mittaukset ja tallentaa uudet mittaukset
                           mittarin potilaalle; potilaattoman mittarin mittaukset
                           tallennetaan --patient-potilaalle (uudelle samannimiselle
                           potilaalle, jos kukaan ei vastaa nimeä)
  report PATIENT --out FILE.pdf|FILE.jpg [--from DATE --to DATE | --days N]
       [--language ko|en|zh_CN|fi|sv|it] [--insight] [--note TEXT]
                           raporttisivu kuten raporttiikkunassa; ilman jaksoa kaavion
                           sivun päivien määrä uusimpaan mittaukseen asti
  export PATIENT|--all --out FILE.csv|FILE.xls [--from DATE --to DATE]
                           vientiikkunoiden tiedostot (kaikki potilaat: vain .xls)
  backup [--out FILE]      tietokannan varmuuskopio (ilman valintaa --out varmuuskopioiden
                           kansioon)
  restore FILE             palauttaa varmuuskopion sisällön tietokantaan ja säilyttää
                           nykyisen sisällön ensin varmuuskopiona
  check                    tietokantatiedoston pikatarkistus

PATIENT on tunnus (ID) tai nimi tai sen osa, joka vastaa vain yhtä potilasta.
Päivämäärät kirjoitetaan muodossa YYYY-MM-DD; --days N on N päivää tähän päivään asti.

Kaikkien komentojen valinnat:
  --database FILE          tietokantatiedosto tai klinikan palvelimen osoite (oletus:
                           asetuksissa valittu palvelin, muuten db.s3db ohjelman
                           datakansiossa)
  --password-file FILE     lukitun tietokannan salasana tiedostosta, jonka vain sinä voit
                           lukea (tila 0600); ilman sitä salasana kysytään päätteessä
  --json                   vastaus JSON-muodossa englanninkielisin avaimin
  --help, --version

Paluukoodit:
  0  valmis
  1  komentorivillä nimettyä tiedostoa ei voitu lukea tai kirjoittaa
  2  tuntematon komento tai valinta, puuttuva tai virheellinen argumentti
  3  yksikään potilas ei vastaa, tai useampi kuin yksi vastaa
  4  tietokanta on lukittu: ei salasanaa, väärä salasana tai muiden luettavissa oleva
     salasanatiedosto
  5  tietokantaa ei voi käyttää (puuttuu, toisen ohjelman käytössä, vain luku)
  6  verensokerimittaria ei tullut odotusajan kuluessa
  7  verensokerimittari ei kuulu kenellekään potilaalle eikä potilasta nimetty (mitään ei
     tallennettu), tai sillä ei ole vielä tunnusta
  8  ohjelman ikkuna on käynnissä ja lataa mittaukset mittarista itse
  9  tietokanta tai palautettava varmuuskopio on vioittunut
  10 verensokerimittarin yhteys katkesi ennen kuin mittausten lataus päättyi (mitään ei
     tallennettu)</translation>
        </message>
    </context>
</TS>
