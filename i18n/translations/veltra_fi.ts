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
            <translation>Ateriamerkintä</translation>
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
        <name>TvGlucoseAnalysisPlaceholder</name>
        <message>
            <source>Statistics</source>
            <translation>Tilastot</translation>
        </message>
    </context>
</TS>
