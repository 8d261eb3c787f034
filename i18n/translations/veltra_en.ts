<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="en_US">
    <context>
        <name>TvMain</name>
        <message>
            <source>Update</source>
            <translation>Update</translation>
        </message>
        <message>
            <source>Preferences</source>
            <translation>Preferences</translation>
        </message>
        <message>
            <source>About</source>
            <translation>About</translation>
        </message>
        <message>
            <source>Time Sync</source>
            <translation>Time Sync</translation>
        </message>
        <message>
            <source>Please press the power button, after checking the power of glucose meter is turned off.</source>
            <translation>Check that the glucose meter is switched off, then press its power button.</translation>
        </message>
        <message>
            <source>Login to Veltra DMS</source>
            <translation>Login to Veltra DMS</translation>
        </message>
        <message>
            <source>Password:</source>
            <translation>Password:</translation>
        </message>
        <message>
            <source>The program cannot start because its database cannot be used. The file was not changed.</source>
            <translation>The program cannot start because its database cannot be used. The file was not changed.</translation>
        </message>
        <message>
            <source>Some settings could not be read; their defaults are used until they are changed.</source>
            <translation>Some settings could not be read; their defaults are used until they are changed.</translation>
        </message>
        <message>
            <source>The blood glucose meter could not be read. Lift it off the NFC reader and lay it down again.</source>
            <translation>The blood glucose meter could not be read. Lift it off the NFC reader and lay it down again.</translation>
        </message>
        <message>
            <source>Close the other program, then download the meter again.</source>
            <translation>Close the other program, then download the meter again.</translation>
        </message>
        <message>
            <source>The readings of this download could not be stored because the database file cannot be written (it is read-only).</source>
            <translation>The readings of this download could not be stored because the database file cannot be written (it is read-only).</translation>
        </message>
        <message>
            <source>Make the database file writable (ask whoever looks after this computer), then download the meter again.</source>
            <translation>Make the database file writable (ask whoever looks after this computer), then download the meter again.</translation>
        </message>
        <message>
            <source>The readings of this download could not be stored because the database lists this meter for more than one patient, so it is not clear whose readings they are.</source>
            <translation>The readings of this download could not be stored because the database lists this meter for more than one patient, so it is not clear whose readings they are.</translation>
        </message>
        <message>
            <source>Have the meter removed from the patient it does not belong to (ask whoever looks after the database), then download the meter again.</source>
            <translation>Have the meter removed from the patient it does not belong to (ask whoever looks after the database), then download the meter again.</translation>
        </message>
        <message>
            <source>The readings of this download could not be stored because the database reported an error.</source>
            <translation>The readings of this download could not be stored because the database reported an error.</translation>
        </message>
        <message>
            <source>Check that the disk has free space and the database file is in place, then download the meter again.</source>
            <translation>Check that the disk has free space and the database file is in place, then download the meter again.</translation>
        </message>
        <message>
            <source>They are still on the meter, and nothing of this download was stored.</source>
            <translation>They are still on the meter, and nothing of this download was stored.</translation>
        </message>
        <message>
            <source>The meter&apos;s clock looks wrong: a reading of this download is dated %1, which cannot be right. The readings were stored with the dates the meter gave them.</source>
            <translation>The meter&apos;s clock looks wrong: a reading of this download is dated %1, which cannot be right. The readings were stored with the dates the meter gave them.</translation>
        </message>
        <message>
            <source>Set the meter&apos;s clock to this computer&apos;s time now (Time Sync)?</source>
            <translation>Set the meter&apos;s clock to this computer&apos;s time now (Time Sync)?</translation>
        </message>
        <message>
            <source>Readings not stored</source>
            <translation>Readings not stored</translation>
        </message>
        <message>
            <source>Meter clock</source>
            <translation>Meter clock</translation>
        </message>
        <message>
            <source>Meter cable</source>
            <translation>Meter cable</translation>
        </message>
        <message>
            <source>The serial port of the meter cable cannot be opened: this user account has no permission to use it.

Install the program&apos;s package, whose device rule lets the logged-in user use the meter cable, then unplug the cable and plug it in again. Or ask the administrator to add this account to the dialout group, then log in again.</source>
            <translation>The serial port of the meter cable cannot be opened: this user account has no permission to use it.

Install the program&apos;s package, whose device rule lets the logged-in user use the meter cable, then unplug the cable and plug it in again. Or ask the administrator to add this account to the dialout group, then log in again.</translation>
        </message>
        <message>
            <source>The program is locked with a password, but the stored password cannot be read, so no password can unlock it.</source>
            <translation>The program is locked with a password, but the stored password cannot be read, so no password can unlock it.</translation>
        </message>
        <message>
            <source>This happens when the settings file that holds the key of the stored password (%1) was deleted or replaced, when the program runs under another user account, or when the stored password was damaged.</source>
            <translation>This happens when the settings file that holds the key of the stored password (%1) was deleted or replaced, when the program runs under another user account, or when the stored password was damaged.</translation>
        </message>
        <message>
            <source>The readings are not lost. Whoever owns the database file %1 can remove the lock as the README of the program describes under &quot;Removing the password lock&quot;, then start the program and set a new password in Preferences.</source>
            <translation>The readings are not lost. Whoever owns the database file %1 can remove the lock as the README of the program describes under &quot;Removing the password lock&quot;, then start the program and set a new password in Preferences.</translation>
        </message>
        <message>
            <source>The readings of this download could not be stored because another program is using the database.</source>
            <translation>The readings of this download could not be stored because another program is using the database.</translation>
        </message>
        <message>
            <source>Veltra DMS is already running and is busy (a transfer with a meter, or an open dialog), so it was not closed. Its window has been brought to the front.</source>
            <translation>Veltra DMS is already running and is busy (a transfer with a meter, or an open dialog), so it was not closed. Its window has been brought to the front.</translation>
        </message>
        <message>
            <source>Home page</source>
            <translation>Home page</translation>
        </message>
        <message>
            <source>Opens the Orvane home page in the web browser.</source>
            <translation>Opens the Orvane home page in the web browser.</translation>
        </message>
        <message>
            <source>Video guides</source>
            <translation>Video guides</translation>
        </message>
        <message>
            <source>Opens the video guides of Veltra DMS in the web browser.</source>
            <translation>Opens the video guides of Veltra DMS in the web browser.</translation>
        </message>
    </context>
    <context>
        <name>TGlucoseEvent</name>
        <message>
            <source>Pre-meal</source>
            <translation>Pre-meal</translation>
        </message>
        <message>
            <source>Post-meal</source>
            <translation>Post-meal</translation>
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
            <translation>Glucose</translation>
        </message>
        <message>
            <source>Last update</source>
            <translation>Last update</translation>
        </message>
        <message>
            <source>Other</source>
            <comment>meal marker</comment>
            <translation>Other</translation>
        </message>
        <message>
            <source>Other</source>
            <comment>diabetes type</comment>
            <translation>Other</translation>
        </message>
        <message>
            <source>Target</source>
            <translation>Target</translation>
        </message>
        <message>
            <source>Gender</source>
            <translation>Gender</translation>
        </message>
        <message>
            <source>Female</source>
            <translation>Female</translation>
        </message>
        <message>
            <source>Male</source>
            <translation>Male</translation>
        </message>
        <message>
            <source>Type1</source>
            <translation>Type 1</translation>
        </message>
        <message>
            <source>Type2</source>
            <translation>Type 2</translation>
        </message>
        <message>
            <source>Total</source>
            <comment>statistics row</comment>
            <translation>Total</translation>
        </message>
        <message>
            <source>Total</source>
            <comment>whole period</comment>
            <translation>Whole period</translation>
        </message>
        <message>
            <source>Graph</source>
            <translation>Graph</translation>
        </message>
    </context>
    <context>
        <name>TDB</name>
        <message>
            <source>The setting could not be saved to the database, so the previous setting is kept.</source>
            <translation>The setting could not be saved to the database, so the previous setting is kept.</translation>
        </message>
    </context>
    <context>
        <name>TExportFile</name>
        <message>
            <source>The folder %1 could not be created.</source>
            <translation>The folder %1 could not be created.</translation>
        </message>
        <message>
            <source>The file %1 could not be written: %2</source>
            <translation>The file %1 could not be written: %2</translation>
        </message>
    </context>
    <context>
        <name>TvmGlucose</name>
        <message>
            <source>Unknown</source>
            <translation>Unknown</translation>
        </message>
    </context>
    <context>
        <name>TvGlucoseLogbook</name>
        <message>
            <source>DATE</source>
            <translation>DATE</translation>
        </message>
        <message>
            <source>TIME</source>
            <translation>TIME</translation>
        </message>
        <message>
            <source>Event</source>
            <translation>Event</translation>
        </message>
        <message>
            <source>Value</source>
            <translation>Value</translation>
        </message>
        <message>
            <source>Date</source>
            <translation>Date</translation>
        </message>
        <message>
            <source>Time</source>
            <translation>Time</translation>
        </message>
        <message>
            <source>Glucose</source>
            <translation>Glucose</translation>
        </message>
        <message>
            <source>Logbook</source>
            <translation>Logbook</translation>
        </message>
    </context>
    <context>
        <name>TvGlucoseChart</name>
        <message>
            <source>No data to view</source>
            <translation>No data to view</translation>
        </message>
        <message>
            <source>There is no data to display.</source>
            <translation>There is no data to display.</translation>
        </message>
        <message>
            <source>Auto range</source>
            <translation>Auto range</translation>
        </message>
        <message>
            <source>Tab view</source>
            <translation>Tab view</translation>
        </message>
        <message>
            <source>Change the target range</source>
            <translation>Change the target range</translation>
        </message>
        <message>
            <source>Glucose chart</source>
            <translation>Glucose chart</translation>
        </message>
        <message>
            <source>From %1 to %2: %3 readings, lowest %4, highest %5, average %6 %7; %8 below the target range, %9 above it.</source>
            <translation>From %1 to %2: %3 readings, lowest %4, highest %5, average %6 %7; %8 below the target range, %9 above it.</translation>
        </message>
    </context>
    <context>
        <name>TfrDateNavigator</name>
        <message>
            <source>Oldest page</source>
            <translation>Oldest page</translation>
        </message>
        <message>
            <source>Older page</source>
            <translation>Older page</translation>
        </message>
        <message>
            <source>Newer page</source>
            <translation>Newer page</translation>
        </message>
        <message>
            <source>Newest page</source>
            <translation>Newest page</translation>
        </message>
        <message>
            <source>Page</source>
            <translation>Page</translation>
        </message>
        <message>
            <source>Shorter period</source>
            <translation>Shorter period</translation>
        </message>
        <message>
            <source>Longer period</source>
            <translation>Longer period</translation>
        </message>
        <message>
            <source>Choose the number of days per page</source>
            <translation>Choose the number of days per page</translation>
        </message>
        <message>
            <source>Day</source>
            <translation>days</translation>
        </message>
    </context>
    <context>
        <name>TfmDateTalvexPeriodDlg</name>
        <message>
            <source>Period dialog</source>
            <translation>Period dialog</translation>
        </message>
        <message>
            <source>Period</source>
            <translation>Period</translation>
        </message>
        <message>
            <source>3 Day</source>
            <translation>3 days</translation>
        </message>
        <message>
            <source>7 Day</source>
            <translation>7 days</translation>
        </message>
        <message>
            <source>14 Day</source>
            <translation>14 days</translation>
        </message>
        <message>
            <source>30 Day</source>
            <translation>30 days</translation>
        </message>
        <message>
            <source>90 Day</source>
            <translation>90 days</translation>
        </message>
        <message>
            <source>Custom :</source>
            <translation>Custom:</translation>
        </message>
        <message>
            <source>Day</source>
            <translation>days</translation>
        </message>
        <message>
            <source>Ok</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Cancel</translation>
        </message>
        <message>
            <source>Days per page</source>
            <translation>Days per page</translation>
        </message>
    </context>
    <context>
        <name>TfrDate</name>
        <message>
            <source>Year</source>
            <translation>Year</translation>
        </message>
        <message>
            <source>Month</source>
            <translation>Month</translation>
        </message>
        <message>
            <source>Day</source>
            <translation>Day</translation>
        </message>
    </context>
    <context>
        <name>TvGlucoseTabView</name>
        <message>
            <source>Graph</source>
            <translation>Graph</translation>
        </message>
        <message>
            <source>Analysis Matrix</source>
            <translation>Analysis Matrix</translation>
        </message>
    </context>
    <context>
        <name>TvGlucoseAnalyser</name>
        <message>
            <source>Analysis period: </source>
            <translation>Analysis period: </translation>
        </message>
        <message>
            <source>Readings in the period</source>
            <translation>Readings in the period</translation>
        </message>
        <message>
            <source>Readings analysed</source>
            <translation>Readings analysed</translation>
        </message>
        <message>
            <source>Control solution tests, left out of the analysis</source>
            <translation>Control solution tests, left out of the analysis</translation>
        </message>
        <message>
            <source>Avg</source>
            <translation>Avg</translation>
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
            <translation>SD</translation>
        </message>
        <message>
            <source>Count of measurement</source>
            <translation>Number of readings</translation>
        </message>
        <message>
            <source>Hypo</source>
            <translation>Hypo</translation>
        </message>
        <message>
            <source>Other</source>
            <comment>in-range count</comment>
            <translation>Other</translation>
        </message>
        <message>
            <source>Hyper</source>
            <translation>Hyper</translation>
        </message>
        <message>
            <source>Count</source>
            <translation>Count</translation>
        </message>
        <message>
            <source>Statistics</source>
            <translation>Statistics</translation>
        </message>
    </context>
    <context>
        <name>TfrDeviceList</name>
        <message>
            <source>Product</source>
            <translation>Product</translation>
        </message>
        <message>
            <source>Serial no</source>
            <translation>Serial number</translation>
        </message>
        <message>
            <source>New</source>
            <translation>New</translation>
        </message>
        <message>
            <source>Device list</source>
            <translation>Device list</translation>
        </message>
    </context>
    <context>
        <name>TvAboutDlg</name>
        <message>
            <source>About</source>
            <translation>About</translation>
        </message>
        <message>
            <source>This program is provided by Orvane, Inc.</source>
            <translation>This program is provided by Orvane, Inc.</translation>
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
            <translation>First name</translation>
        </message>
        <message>
            <source>Last name</source>
            <translation>Last name</translation>
        </message>
        <message>
            <source>Target glucose</source>
            <translation>Target glucose</translation>
        </message>
        <message>
            <source>Device list</source>
            <translation>Device list</translation>
        </message>
        <message>
            <source>Ok</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Cancel</translation>
        </message>
        <message>
            <source>User Information</source>
            <translation>User Information</translation>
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
            <translation>First name</translation>
        </message>
        <message>
            <source>Last name</source>
            <translation>Last name</translation>
        </message>
        <message>
            <source>Ok</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Cancel</translation>
        </message>
        <message>
            <source>e-mail</source>
            <translation>e-mail</translation>
        </message>
        <message>
            <source>Gender</source>
            <translation>Gender</translation>
        </message>
        <message>
            <source>Birthdate</source>
            <translation>Birthdate</translation>
        </message>
        <message>
            <source>Height</source>
            <translation>Height</translation>
        </message>
        <message>
            <source>Weight</source>
            <translation>Weight</translation>
        </message>
        <message>
            <source>Diabetic type</source>
            <translation>Diabetic type</translation>
        </message>
        <message>
            <source>Diabetic since</source>
            <translation>Diabetic since</translation>
        </message>
        <message>
            <source>Target glucose</source>
            <translation>Target glucose</translation>
        </message>
        <message>
            <source>Device list</source>
            <translation>Device list</translation>
        </message>
        <message>
            <source>Phone</source>
            <translation>Phone</translation>
        </message>
        <message>
            <source>User Infomation</source>
            <translation>User Information</translation>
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
            <translation>Height unit</translation>
        </message>
        <message>
            <source>Weight unit</source>
            <translation>Weight unit</translation>
        </message>
    </context>
    <context>
        <name>TvUserInfo</name>
        <message>
            <source>e-mail</source>
            <translation>e-mail</translation>
        </message>
        <message>
            <source>Gender</source>
            <translation>Gender</translation>
        </message>
        <message>
            <source>Birthdate</source>
            <translation>Birthdate</translation>
        </message>
        <message>
            <source>Height</source>
            <translation>Height</translation>
        </message>
        <message>
            <source>Weight</source>
            <translation>Weight</translation>
        </message>
        <message>
            <source>Diabetic type</source>
            <translation>Diabetic type</translation>
        </message>
        <message>
            <source>Diabetic since</source>
            <translation>Diabetic since</translation>
        </message>
        <message>
            <source>Target glucose</source>
            <translation>Target glucose</translation>
        </message>
        <message>
            <source>Device list</source>
            <translation>Device list</translation>
        </message>
        <message>
            <source>Last updated -</source>
            <translation>Last updated -</translation>
        </message>
    </context>
    <context>
        <name>TvUserEditDlgBase</name>
        <message>
            <source>The patient could not be saved because another program is using the database. Close the other program, then press Ok again.</source>
            <translation>The patient could not be saved because another program is using the database. Close the other program, then press OK again.</translation>
        </message>
        <message>
            <source>The patient could not be saved because the database file cannot be written (it is read-only).</source>
            <translation>The patient could not be saved because the database file cannot be written (it is read-only).</translation>
        </message>
        <message>
            <source>The patient could not be saved because the database reported an error.</source>
            <translation>The patient could not be saved because the database reported an error.</translation>
        </message>
        <message>
            <source>Nothing of this change was stored.</source>
            <translation>Nothing of this change was stored.</translation>
        </message>
        <message>
            <source>The birth date does not exist. Choose another day.</source>
            <translation>The birth date does not exist. Choose another day.</translation>
        </message>
        <message>
            <source>The diagnosis date does not exist. Choose another day.</source>
            <translation>The diagnosis date does not exist. Choose another day.</translation>
        </message>
        <message>
            <source>Enter both bounds of the target range as numbers in %1.</source>
            <translation>Enter both bounds of the target range as numbers in %1.</translation>
        </message>
        <message>
            <source>Patient not saved</source>
            <translation>Patient not saved</translation>
        </message>
        <message>
            <source>Required: the patient is saved with both names.</source>
            <translation>Required: the patient is saved with both names.</translation>
        </message>
    </context>
    <context>
        <name>TvUserGlucose</name>
        <message>
            <source>Reading the patient&apos;s readings…</source>
            <translation>Reading the patient&apos;s readings…</translation>
        </message>
        <message>
            <source>Create New User</source>
            <translation>Create New User</translation>
        </message>
        <message>
            <source>Create new user to add the data.</source>
            <translation>Create new user to add the data.</translation>
        </message>
        <message>
            <source>Add to existing user</source>
            <translation>Add to existing user</translation>
        </message>
        <message>
            <source>Add data to an existing user.</source>
            <translation>Add data to an existing user.</translation>
        </message>
        <message>
            <source>Print current data set as a Report.</source>
            <translation>Print current data set as a Report.</translation>
        </message>
        <message>
            <source>Export Logbook as a Excel file format.</source>
            <translation>Export Logbook as an Excel file.</translation>
        </message>
        <message>
            <source>Export Logbook as a CSV file format.</source>
            <translation>Export Logbook as a CSV file.</translation>
        </message>
        <message>
            <source>Delete current data.</source>
            <translation>Delete current data.</translation>
        </message>
        <message>
            <source>Returned to User List</source>
            <translation>Returned to User List</translation>
        </message>
        <message>
            <source>There are unsaved changes on this logbook. Continue?</source>
            <translation>There are unsaved changes on this logbook. Continue?</translation>
        </message>
        <message>
            <source>Logbook and chart</source>
            <translation>Logbook and chart</translation>
        </message>
        <message>
            <source>Ranges and profile</source>
            <translation>Ranges and profile</translation>
        </message>
        <message>
            <source>Report</source>
            <translation>Report</translation>
        </message>
        <message>
            <source>Export to Excel</source>
            <translation>Export to Excel</translation>
        </message>
        <message>
            <source>Export to CSV</source>
            <translation>Export to CSV</translation>
        </message>
        <message>
            <source>Discard these readings</source>
            <translation>Discard these readings</translation>
        </message>
        <message>
            <source>Enter edits the patient&apos;s details.</source>
            <translation>Enter edits the patient&apos;s details.</translation>
        </message>
    </context>
    <context>
        <name>TvUserListForm</name>
        <message>
            <source>Search User</source>
            <translation>Search User</translation>
        </message>
        <message>
            <source>Name</source>
            <translation>Name</translation>
        </message>
        <message>
            <source>Last Update</source>
            <translation>Last Update</translation>
        </message>
        <message>
            <source>Sort by</source>
            <translation>Sort by</translation>
        </message>
        <message>
            <source>Patient details</source>
            <translation>Patient details</translation>
        </message>
        <message>
            <source>Data Count</source>
            <translation>Data Count</translation>
        </message>
        <message>
            <source>Export all patients</source>
            <translation>Export all patients</translation>
        </message>
        <message>
            <source>Saves the readings of all patients in one spreadsheet file (%1).</source>
            <translation>Saves the readings of all patients in one spreadsheet file (%1).</translation>
        </message>
        <message>
            <source>Open</source>
            <translation>Open</translation>
        </message>
        <message>
            <source>Report</source>
            <translation>Report</translation>
        </message>
        <message>
            <source>Edit</source>
            <translation>Edit</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>Delete</translation>
        </message>
        <message>
            <source>Patients</source>
            <translation>Patients</translation>
        </message>
        <message>
            <source>Press Space to choose the order of the list.</source>
            <translation>Press Space to choose the order of the list.</translation>
        </message>
        <message>
            <source>Enter opens the patient&apos;s readings, F2 edits the patient, Delete deletes the patient.</source>
            <translation>Enter opens the patient&apos;s readings, F2 edits the patient, Delete deletes the patient.</translation>
        </message>
        <message>
            <source>Search</source>
            <translation>Search</translation>
        </message>
    </context>
    <context>
        <name>TvUserListSelectDlg</name>
        <message>
            <source>Search User</source>
            <translation>Search User</translation>
        </message>
        <message>
            <source>Name</source>
            <translation>Name</translation>
        </message>
        <message>
            <source>Last Update</source>
            <translation>Last Update</translation>
        </message>
        <message>
            <source>Add to existing user</source>
            <translation>Add to existing user</translation>
        </message>
        <message>
            <source>Ok</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Cancel</translation>
        </message>
        <message>
            <source>Birthdate</source>
            <translation>Birthdate</translation>
        </message>
        <message>
            <source>Data Count</source>
            <translation>Data Count</translation>
        </message>
        <message>
            <source>Search</source>
            <translation>Search</translation>
        </message>
        <message>
            <source>Patients</source>
            <translation>Patients</translation>
        </message>
    </context>
    <context>
        <name>TvGlucoseExportDlg</name>
        <message>
            <source>Export glucose data</source>
            <translation>Export glucose data</translation>
        </message>
        <message>
            <source>Output File</source>
            <translation>Output File</translation>
        </message>
        <message>
            <source>Save to File</source>
            <translation>Save to File</translation>
        </message>
        <message>
            <source>Send an Email</source>
            <translation>Send an Email</translation>
        </message>
        <message>
            <source>Data Selection</source>
            <translation>Data Selection</translation>
        </message>
        <message>
            <source>Graph Period</source>
            <translation>Graph Period</translation>
        </message>
        <message>
            <source>Complete Period</source>
            <translation>Complete Period</translation>
        </message>
        <message>
            <source>Output Format</source>
            <translation>Output Format</translation>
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
            <translation>Cancel</translation>
        </message>
        <message>
            <source>Excel File Format(*.xls)</source>
            <translation>Excel file (*.xls)</translation>
        </message>
        <message>
            <source>CSV File Format(*.csv)</source>
            <translation>CSV file (*.csv)</translation>
        </message>
        <message>
            <source>Nothing was saved. Choose another folder or check that the disk or memory stick is present and has room, then try again.</source>
            <translation>Nothing was saved. Choose another folder or check that the disk or memory stick is present and has room, then try again.</translation>
        </message>
        <message>
            <source>The e-mail was not prepared.</source>
            <translation>The e-mail was not prepared.</translation>
        </message>
        <message>
            <source>Custome Period</source>
            <translation>Custom Period</translation>
        </message>
        <message>
            <source>File name</source>
            <translation>File name</translation>
        </message>
        <message>
            <source>Browse</source>
            <translation>Browse</translation>
        </message>
        <message>
            <source>Choose the file to save to</source>
            <translation>Choose the file to save to</translation>
        </message>
        <message>
            <source>First day</source>
            <translation>First day</translation>
        </message>
        <message>
            <source>Last day</source>
            <translation>Last day</translation>
        </message>
    </context>
    <context>
        <name>TvFileWorkCompleteDlg</name>
        <message>
            <source>Operation complete</source>
            <translation>Operation complete</translation>
        </message>
        <message>
            <source>Path:</source>
            <translation>Path:</translation>
        </message>
        <message>
            <source>Open</source>
            <translation>Open</translation>
        </message>
        <message>
            <source>Open Folder</source>
            <translation>Open Folder</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Close</translation>
        </message>
    </context>
    <context>
        <name>TMailHandOff</name>
        <message>
            <source>No folder for the e-mail attachment could be made: %1</source>
            <translation>No folder for the e-mail attachment could be made: %1</translation>
        </message>
        <message>
            <source>xdg-email is not installed.</source>
            <translation>xdg-email is not installed.</translation>
        </message>
        <message>
            <source>%1 could not be started.</source>
            <translation>%1 could not be started.</translation>
        </message>
        <message>
            <source>The e-mail could not be handed to the mail program: %1</source>
            <translation>The e-mail could not be handed to the mail program: %1</translation>
        </message>
    </context>
    <context>
        <name>TvDeviceDownloadMgrDlg</name>
        <message>
            <source>Device Download Manager</source>
            <translation>Device Download Manager</translation>
        </message>
        <message>
            <source>The measurement data from connected devivce synchronizes to the application&apos;s database.  This process will take some time.</source>
            <translation>The measurement data from the connected device is synchronized to the application&apos;s database. This process will take some time.</translation>
        </message>
        <message>
            <source>Status :</source>
            <translation>Status:</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Close</translation>
        </message>
        <message>
            <source>Downloading data from connected device...</source>
            <translation>Downloading data from the connected device...</translation>
        </message>
        <message>
            <source>Download data synchronization to database...</source>
            <translation>Synchronizing the downloaded data to the database...</translation>
        </message>
        <message>
            <source>Synchronization finished.</source>
            <translation>Synchronization finished.</translation>
        </message>
        <message>
            <source>Download failed: it ended before the meter had sent everything (cable pulled or meter switched off). Nothing was stored from this download. Plug the meter in again to download its readings.</source>
            <translation>Download failed: it ended before the meter had sent everything (cable pulled or meter switched off). Nothing was stored from this download. Plug the meter in again to download its readings.</translation>
        </message>
    </context>
    <context>
        <name>TvDeviceWriteIDDlg</name>
        <message>
            <source>Data Load from the Glucose Meter.</source>
            <translation>Data Load from the Glucose Meter</translation>
        </message>
        <message>
            <source>Load complete of all data from the glucose meter</source>
            <translation>All data loaded from the glucose meter</translation>
        </message>
        <message>
            <source>Please press power button of the glucose meter to give the Device-ID.</source>
            <translation>Please press the power button of the glucose meter to give it its Device-ID.</translation>
        </message>
        <message>
            <source>Operation completed successfully .If you want date and time correction, please press the power button</source>
            <translation>Operation completed successfully. If you want the date and time corrected, please press the power button.</translation>
        </message>
        <message>
            <source>Ok</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Cancel</translation>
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
            <translation>Cancel</translation>
        </message>
        <message>
            <source>Date and time synchronization</source>
            <translation>Date and time synchronization</translation>
        </message>
        <message>
            <source>Device date and time synchronization</source>
            <translation>Glucose meter date and time synchronization</translation>
        </message>
        <message>
            <source>Please press power button of the glucose meter for date and time correction</source>
            <translation>Please press the power button of the glucose meter to correct its date and time.</translation>
        </message>
    </context>
    <context>
        <name>TvPreferencesDlg</name>
        <message>
            <source>Preferences</source>
            <translation>Preferences</translation>
        </message>
        <message>
            <source>Glucose</source>
            <translation>Glucose</translation>
        </message>
        <message>
            <source>Unit:</source>
            <translation>Unit:</translation>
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
            <translation>Invalid value</translation>
        </message>
        <message>
            <source>Localization</source>
            <translation>Localization</translation>
        </message>
        <message>
            <source>Language :</source>
            <translation>Language:</translation>
        </message>
        <message>
            <source>Date format:</source>
            <translation>Date format:</translation>
        </message>
        <message>
            <source>Time format:</source>
            <translation>Time format:</translation>
        </message>
        <message>
            <source>Reset to default date/time format</source>
            <translation>Reset to default date/time format</translation>
        </message>
        <message>
            <source>Account</source>
            <translation>Account</translation>
        </message>
        <message>
            <source>Option:</source>
            <translation>Option:</translation>
        </message>
        <message>
            <source>Application lockout</source>
            <translation>Application lockout</translation>
        </message>
        <message>
            <source>Password:</source>
            <translation>Password:</translation>
        </message>
        <message>
            <source>Re-enter password:</source>
            <translation>Re-enter password:</translation>
        </message>
        <message>
            <source>Invalid password</source>
            <translation>Invalid password</translation>
        </message>
        <message>
            <source>Graph</source>
            <translation>Graph</translation>
        </message>
        <message>
            <source>Y-Axis:</source>
            <translation>Y-Axis:</translation>
        </message>
        <message>
            <source>Auto Range</source>
            <translation>Auto Range</translation>
        </message>
        <message>
            <source>Layout:</source>
            <translation>Layout:</translation>
        </message>
        <message>
            <source>One page with every chart</source>
            <translation>One page with every chart</translation>
        </message>
        <message>
            <source>Charts on tabs</source>
            <translation>Charts on tabs</translation>
        </message>
        <message>
            <source>Ok</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Cancel</translation>
        </message>
        <message>
            <source>yyyy/mm/dd</source>
            <translation>yyyy/mm/dd</translation>
        </message>
        <message>
            <source>mm/dd/yyyy</source>
            <translation>mm/dd/yyyy</translation>
        </message>
        <message>
            <source>dd/mm/yyyy</source>
            <translation>dd/mm/yyyy</translation>
        </message>
        <message>
            <source>The password is asked for each time the program starts. It does not encrypt the readings: whoever can open the database file can read them. The password is kept only as a check value, never in a form that can be read back; leave both fields empty to keep the current password.</source>
            <translation>The password is asked for each time the program starts. It does not encrypt the readings: whoever can open the database file can read them. The password is kept only as a check value, never in a form that can be read back; leave both fields empty to keep the current password.</translation>
        </message>
        <message>
            <source>Backups...</source>
            <translation>Backups...</translation>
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
            <translation>This computer</translation>
        </message>
        <message>
            <source>Clinic server</source>
            <translation>Clinic server</translation>
        </message>
        <message>
            <source>Server address:</source>
            <translation>Server address:</translation>
        </message>
        <message>
            <source>Test connection</source>
            <translation>Test connection</translation>
        </message>
        <message>
            <source>The program never keeps the server&apos;s password: it is read from ~/.pgpass, from the file PGPASSFILE names, or from a service file.</source>
            <translation>The program never keeps the server&apos;s password: it is read from ~/.pgpass, from the file PGPASSFILE names, or from a service file.</translation>
        </message>
        <message>
            <source>A change applies the next time the program starts.</source>
            <translation>A change applies the next time the program starts.</translation>
        </message>
        <message>
            <source>Copy this computer&apos;s database to the server...</source>
            <translation>Copy this computer&apos;s database to the server...</translation>
        </message>
        <message>
            <source>On the clinic server its login is the lock: the server decides who may open the database, so the program&apos;s own lock cannot be set here.</source>
            <translation>On the clinic server its login is the lock: the server decides who may open the database, so the program&apos;s own lock cannot be set here.</translation>
        </message>
        <message>
            <source>The server address begins with postgresql://, for example postgresql://server/database?sslmode=verify-full.</source>
            <translation>The server address begins with postgresql://, for example postgresql://server/database?sslmode=verify-full.</translation>
        </message>
        <message>
            <source>Connecting to the clinic server...</source>
            <translation>Connecting to the clinic server...</translation>
        </message>
        <message>
            <source>The clinic server cannot be used: %1</source>
            <translation>The clinic server cannot be used: %1</translation>
        </message>
        <message>
            <source>The clinic server answers: the connection works.</source>
            <translation>The clinic server answers: the connection works.</translation>
        </message>
        <message>
            <source>Copying this computer&apos;s database to the clinic server...</source>
            <translation>Copying this computer&apos;s database to the clinic server...</translation>
        </message>
        <message>
            <source>Copied to the clinic server – patients: %1, blood glucose meters: %2, readings: %3. The readings per patient and per meter and their checksum agree with this computer&apos;s database, which is kept as it is.</source>
            <translation>Copied to the clinic server – patients: %1, blood glucose meters: %2, readings: %3. The readings per patient and per meter and their checksum agree with this computer&apos;s database, which is kept as it is.</translation>
        </message>
        <message>
            <source>Press OK to use the clinic server from the next start. Readings downloaded on this computer before then are not on the server.</source>
            <translation>Press OK to use the clinic server from the next start. Readings downloaded on this computer before then are not on the server.</translation>
        </message>
        <message>
            <source>The database on the clinic server already holds data, so nothing was copied: this computer&apos;s database goes only into an empty one.</source>
            <translation>The database on the clinic server already holds data, so nothing was copied: this computer&apos;s database goes only into an empty one.</translation>
        </message>
        <message>
            <source>This computer&apos;s database was not copied to the clinic server; nothing was kept there.</source>
            <translation>This computer&apos;s database was not copied to the clinic server; nothing was kept there.</translation>
        </message>
        <message>
            <source>Copied to the clinic server.</source>
            <translation>Copied to the clinic server.</translation>
        </message>
        <message>
            <source>Not copied.</source>
            <translation>Not copied.</translation>
        </message>
        <message>
            <source>Nothing was saved.</source>
            <translation>Nothing was saved.</translation>
        </message>
        <message>
            <source>The database choice could not be kept, so the next start opens the same database as this one.</source>
            <translation>The database choice could not be kept, so the next start opens the same database as this one.</translation>
        </message>
        <message>
            <source>This computer&apos;s database is opened from the next start.</source>
            <translation>This computer&apos;s database is opened from the next start.</translation>
        </message>
        <message>
            <source>The clinic server is opened from the next start.</source>
            <translation>The clinic server is opened from the next start.</translation>
        </message>
        <message>
            <source>Open this computer&apos;s database now? The window closes and opens again on it.</source>
            <translation>Open this computer&apos;s database now? The window closes and opens again on it.</translation>
        </message>
        <message>
            <source>Open the clinic server now? The window closes and opens again on it.</source>
            <translation>Open the clinic server now? The window closes and opens again on it.</translation>
        </message>
    </context>
    <context>
        <name>TvGlucoseReportDlgChart</name>
        <message>
            <source>Meal analysis</source>
            <translation>Meal analysis</translation>
        </message>
        <message>
            <source>Integrated Analysis</source>
            <translation>Integrated Analysis</translation>
        </message>
        <message>
            <source>Hypo analysis</source>
            <translation>Hypo analysis</translation>
        </message>
        <message>
            <source>Hyper analysis</source>
            <translation>Hyper analysis</translation>
        </message>
        <message>
            <source>Name</source>
            <translation>Name</translation>
        </message>
        <message>
            <source>Birthdate</source>
            <translation>Birthdate</translation>
        </message>
        <message>
            <source>Date of service</source>
            <translation>Date of service</translation>
        </message>
        <message>
            <source>Glucose graph</source>
            <translation>Glucose graph</translation>
        </message>
        <message>
            <source>Target</source>
            <comment>target range, heading of the legend</comment>
            <translation>Target</translation>
        </message>
        <message>
            <source>Target</source>
            <comment>count of readings in the target range</comment>
            <translation>Target</translation>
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
            <translation>Analysis matrix</translation>
        </message>
        <message>
            <source>Avg</source>
            <translation>Avg</translation>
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
            <translation>SD</translation>
        </message>
        <message>
            <source>Measurement count</source>
            <translation>Number of readings</translation>
        </message>
        <message>
            <source>Sum</source>
            <translation>Sum</translation>
        </message>
        <message>
            <source>Note</source>
            <translation>Note</translation>
        </message>
        <message>
            <source>Orvane, Inc. | 2100 Lakeside Drive, Suite 300 | Bellevue, WA 98004 | USA</source>
            <translation>Orvane, Inc. | 2100 Lakeside Drive, Suite 300 | Bellevue, WA 98004 | USA</translation>
        </message>
        <message>
            <source>Device serial-no</source>
            <translation>Meter serial number</translation>
        </message>
        <message>
            <source>Meal Analysis</source>
            <translation>Meal Analysis</translation>
        </message>
        <message>
            <source>Hypo Analysis</source>
            <translation>Hypo Analysis</translation>
        </message>
        <message>
            <source>Hyper Analysis</source>
            <translation>Hyper Analysis</translation>
        </message>
    </context>
    <context>
        <name>TvGlucoseReportNoteDlg</name>
        <message>
            <source>&lt;Note&gt;</source>
            <translation>&lt;Note&gt;</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Cancel</translation>
        </message>
    </context>
    <context>
        <name>TvGlucosePrintDlg</name>
        <message>
            <source>Print</source>
            <translation>Print</translation>
        </message>
        <message>
            <source>Report</source>
            <translation>Report</translation>
        </message>
        <message>
            <source>Printer Properties</source>
            <translation>Printer Properties</translation>
        </message>
        <message>
            <source>Quality:</source>
            <translation>Quality:</translation>
        </message>
        <message>
            <source>Embedded Font</source>
            <translation>Embedded Font</translation>
        </message>
        <message>
            <source>Report Settings</source>
            <translation>Report Settings</translation>
        </message>
        <message>
            <source>Edit Note</source>
            <translation>Edit Note</translation>
        </message>
        <message>
            <source>Header / Footer Settings</source>
            <translation>Header / Footer Settings</translation>
        </message>
        <message>
            <source>Preview Settings</source>
            <translation>Preview Settings</translation>
        </message>
        <message>
            <source>Page width</source>
            <translation>Page width</translation>
        </message>
        <message>
            <source>Whole page</source>
            <translation>Whole page</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Close</translation>
        </message>
        <message>
            <source>Save as PDF</source>
            <translation>Save as PDF</translation>
        </message>
        <message>
            <source>Save as JPG</source>
            <translation>Save as JPG</translation>
        </message>
        <message>
            <source>Send e-mail (PDF)</source>
            <translation>Send e-mail (PDF)</translation>
        </message>
        <message>
            <source>Send e-mail (JPG)</source>
            <translation>Send e-mail (JPG)</translation>
        </message>
        <message>
            <source>No printer is installed.</source>
            <translation>No printer is installed.</translation>
        </message>
        <message>
            <source>The report could not be printed on %1.</source>
            <translation>The report could not be printed on %1.</translation>
        </message>
        <message>
            <source>JPEG Image Format (*.jpg *.jpeg)</source>
            <translation>JPEG image (*.jpg *.jpeg)</translation>
        </message>
        <message>
            <source>The report could not be written to %1.</source>
            <translation>The report could not be written to %1.</translation>
        </message>
        <message>
            <source>Done</source>
            <translation>Done</translation>
        </message>
        <message>
            <source>Copy:</source>
            <translation>Copies:</translation>
        </message>
        <message>
            <source>PDF Docoument Format (*.pdf)</source>
            <translation>PDF document (*.pdf)</translation>
        </message>
        <message>
            <source>Adds a page with the readings in the glucose ranges, mean, SD and CV, and the daily profile.</source>
            <translation>Adds a page with the readings in the glucose ranges, mean, SD and CV, and the daily profile.</translation>
        </message>
        <message>
            <source>Page 2: ranges and daily profile</source>
            <translation>Page 2: ranges and daily profile</translation>
        </message>
        <message>
            <source>Prints the report (Ctrl+P).</source>
            <translation>Prints the report (Ctrl+P).</translation>
        </message>
        <message>
            <source>Choose the printer</source>
            <translation>Choose the printer</translation>
        </message>
        <message>
            <source>Saves the report in the chosen form (Ctrl+S).</source>
            <translation>Saves the report in the chosen form (Ctrl+S).</translation>
        </message>
        <message>
            <source>Choose how to save</source>
            <translation>Choose how to save</translation>
        </message>
        <message>
            <source>Zoom</source>
            <translation>Zoom</translation>
        </message>
        <message>
            <source>Report preview</source>
            <translation>Report preview</translation>
        </message>
        <message>
            <source>The fonts are always embedded in the PDF file.</source>
            <translation>The fonts are always embedded in the PDF file.</translation>
        </message>
    </context>
    <context>
        <name>TfrBgImg</name>
        <message>
            <source>Background</source>
            <translation>Background</translation>
        </message>
        <message>
            <source>My Photos</source>
            <translation>My Photos</translation>
        </message>
        <message>
            <source>Open</source>
            <translation>Open</translation>
        </message>
        <message>
            <source>Monochrome</source>
            <translation>Monochrome</translation>
        </message>
        <message>
            <source>Sentence</source>
            <translation>Sentence</translation>
        </message>
        <message>
            <source>Display</source>
            <translation>Display</translation>
        </message>
        <message>
            <source>Bold</source>
            <translation>Bold</translation>
        </message>
        <message>
            <source>Italic</source>
            <translation>Italic</translation>
        </message>
        <message>
            <source>Underline</source>
            <translation>Underline</translation>
        </message>
        <message>
            <source>Align left</source>
            <translation>Align left</translation>
        </message>
        <message>
            <source>Centre</source>
            <translation>Centre</translation>
        </message>
        <message>
            <source>Align right</source>
            <translation>Align right</translation>
        </message>
        <message>
            <source>Top</source>
            <translation>Top</translation>
        </message>
        <message>
            <source>Middle</source>
            <translation>Middle</translation>
        </message>
        <message>
            <source>Bottom</source>
            <translation>Bottom</translation>
        </message>
        <message>
            <source>Reset Default</source>
            <translation>Reset to Default</translation>
        </message>
        <message>
            <source>All (*.png *.jpg *.jpeg *.bmp)</source>
            <translation>All (*.png *.jpg *.jpeg *.bmp)</translation>
        </message>
        <message>
            <source>Portable Network Graphics (*.png)</source>
            <translation>Portable Network Graphics (*.png)</translation>
        </message>
        <message>
            <source>JPEG Image File (*.jpg *.jpeg)</source>
            <translation>JPEG Image File (*.jpg *.jpeg)</translation>
        </message>
        <message>
            <source>Bitmaps (*.bmp)</source>
            <translation>Bitmaps (*.bmp)</translation>
        </message>
        <message>
            <source>The picture %1 could not be read. Choose a PNG, JPEG or BMP picture.</source>
            <translation>The picture %1 could not be read. Choose a PNG, JPEG or BMP picture.</translation>
        </message>
    </context>
    <context>
        <name>TvBgImgEditDlg</name>
        <message>
            <source>Header / Footer Edit</source>
            <translation>Edit Header / Footer</translation>
        </message>
        <message>
            <source>Header</source>
            <translation>Header</translation>
        </message>
        <message>
            <source>Footer</source>
            <translation>Footer</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Cancel</translation>
        </message>
    </context>
    <context>
        <name>TvmGlucoseInsight</name>
        <message>
            <source>Very low</source>
            <translation>Very low</translation>
        </message>
        <message>
            <source>Low</source>
            <translation>Low</translation>
        </message>
        <message>
            <source>In range</source>
            <translation>In range</translation>
        </message>
        <message>
            <source>High</source>
            <translation>High</translation>
        </message>
        <message>
            <source>Very high</source>
            <translation>Very high</translation>
        </message>
        <message>
            <source>Below range</source>
            <translation>Below range</translation>
        </message>
        <message>
            <source>Above range</source>
            <translation>Above range</translation>
        </message>
    </context>
    <context>
        <name>TReportPage</name>
        <message>
            <source>Glucose ranges and daily profile</source>
            <translation>Glucose ranges and daily profile</translation>
        </message>
    </context>
    <context>
        <name>GlucoseInsightPaint</name>
        <message>
            <source>No readings in this period</source>
            <translation>No readings in this period</translation>
        </message>
        <message>
            <source>% of readings</source>
            <translation>% of readings</translation>
        </message>
        <message>
            <source>Readings</source>
            <translation>Readings</translation>
        </message>
        <message>
            <source>Consensus goals</source>
            <translation>Consensus goals</translation>
        </message>
        <message>
            <source>Fingerstick readings: shares of readings, not time in range.</source>
            <translation>Fingerstick readings: shares of readings, not time in range.</translation>
        </message>
        <message>
            <source>stable</source>
            <translation>stable</translation>
        </message>
        <message>
            <source>unstable</source>
            <translation>unstable</translation>
        </message>
        <message>
            <source>Mean</source>
            <translation>Mean</translation>
        </message>
        <message>
            <source>SD</source>
            <translation>SD</translation>
        </message>
        <message>
            <source>CV</source>
            <translation>CV</translation>
        </message>
        <message>
            <source>Readings per day</source>
            <translation>Readings per day</translation>
        </message>
        <message>
            <source>Days with readings</source>
            <translation>Days with readings</translation>
        </message>
        <message>
            <source>%1 of %2</source>
            <translation>%1 of %2</translation>
        </message>
        <message>
            <source>Daily profile</source>
            <translation>Daily profile</translation>
        </message>
        <message>
            <source>Percentiles: linear interpolation between order statistics</source>
            <translation>Percentiles: linear interpolation between order statistics</translation>
        </message>
        <message>
            <source>Median</source>
            <translation>Median</translation>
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
            <translation>Target range</translation>
        </message>
        <message>
            <source>Single readings (hours with fewer than %1)</source>
            <translation>Single readings (hours with fewer than %1)</translation>
        </message>
        <message>
            <source>control solution left out: %1</source>
            <translation>control solution left out: %1</translation>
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
            <translation>Glucose ranges and figures</translation>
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
            <translation>Patient list not loaded</translation>
        </message>
        <message>
            <source>Patient not opened</source>
            <translation>Patient not opened</translation>
        </message>
        <message>
            <source>Patient not shown</source>
            <translation>Patient not shown</translation>
        </message>
        <message>
            <source>Patient not edited</source>
            <translation>Patient not edited</translation>
        </message>
        <message>
            <source>Patient not created</source>
            <translation>Patient not created</translation>
        </message>
        <message>
            <source>Patient not deleted</source>
            <translation>Patient not deleted</translation>
        </message>
        <message>
            <source>Action not completed</source>
            <translation>Action not completed</translation>
        </message>
        <message>
            <source>The program met an unexpected error, so this could not be done.</source>
            <translation>The program met an unexpected error, so this could not be done.</translation>
        </message>
        <message>
            <source>Try again. If it happens again, close the program and start it again.</source>
            <translation>Try again. If it happens again, close the program and start it again.</translation>
        </message>
        <message>
            <source>Another program is using the database, so this could not be done.</source>
            <translation>Another program is using the database, so this could not be done.</translation>
        </message>
        <message>
            <source>Close the other program or wait until it is done, then try again.</source>
            <translation>Close the other program or wait until it is done, then try again.</translation>
        </message>
        <message>
            <source>The database file cannot be written (it is read-only), so this could not be done.</source>
            <translation>The database file cannot be written (it is read-only), so this could not be done.</translation>
        </message>
        <message>
            <source>Make the database file writable (ask whoever looks after this computer), then try again.</source>
            <translation>Make the database file writable (ask whoever looks after this computer), then try again.</translation>
        </message>
        <message>
            <source>The database reported an error, so this could not be done.</source>
            <translation>The database reported an error, so this could not be done.</translation>
        </message>
        <message>
            <source>Check that the disk has free space and the database file is in place, then try again.</source>
            <translation>Check that the disk has free space and the database file is in place, then try again.</translation>
        </message>
        <message>
            <source>The database stores a change whole or not at all: the patients and readings in it are safe.</source>
            <translation>The database stores a change whole or not at all: the patients and readings in it are safe.</translation>
        </message>
    </context>
    <context>
        <name>TvmBackupsDlg</name>
        <message>
            <source>Daily</source>
            <translation>Daily</translation>
        </message>
        <message>
            <source>Before a database upgrade</source>
            <translation>Before a database upgrade</translation>
        </message>
        <message>
            <source>Before a patient was deleted</source>
            <translation>Before a patient was deleted</translation>
        </message>
        <message>
            <source>Before a backup was restored</source>
            <translation>Before a backup was restored</translation>
        </message>
        <message>
            <source>Restore the backup of %1 (patients: %2, readings: %3)?</source>
            <translation>Restore the backup of %1 (patients: %2, readings: %3)?</translation>
        </message>
        <message>
            <source>The database then holds what it held at that time. Its current content is kept as a backup first, so this can be undone. The program opens the restored database at once.</source>
            <translation>The database then holds what it held at that time. Its current content is kept as a backup first, so this can be undone. The program opens the restored database at once.</translation>
        </message>
        <message>
            <source>The backup was restored. The previous content of the database is kept as the backup %1.</source>
            <translation>The backup was restored. The previous content of the database is kept as the backup %1.</translation>
        </message>
    </context>
    <context>
        <name>TvBackupsDlg</name>
        <message>
            <source>Backups</source>
            <translation>Backups</translation>
        </message>
        <message>
            <source>The program keeps a backup of the database every day, before an upgrade of the database and before a patient is deleted. Choose a backup to put its content back in place of the current one.</source>
            <translation>The program keeps a backup of the database every day, before an upgrade of the database and before a patient is deleted. Choose a backup to put its content back in place of the current one.</translation>
        </message>
        <message>
            <source>Date</source>
            <translation>Date</translation>
        </message>
        <message>
            <source>Made</source>
            <translation>Made</translation>
        </message>
        <message>
            <source>Patients</source>
            <translation>Patients</translation>
        </message>
        <message>
            <source>Readings</source>
            <translation>Readings</translation>
        </message>
        <message>
            <source>Restore</source>
            <translation>Restore</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Close</translation>
        </message>
        <message>
            <source>Backups folder: %1</source>
            <translation>Backups folder: %1</translation>
        </message>
        <message>
            <source>The backup could not be restored; the database is as it was.</source>
            <translation>The backup could not be restored; the database is as it was.</translation>
        </message>
    </context>
    <context>
        <name>TStoreStart</name>
        <message>
            <source>%1, made %2 (patients: %3, readings: %4)</source>
            <translation>%1, made %2 (patients: %3, readings: %4)</translation>
        </message>
        <message>
            <source>A database file from an earlier version of the program is in the working folder:
%1</source>
            <translation>A database file from an earlier version of the program is in the working folder:
%1</translation>
        </message>
        <message>
            <source>The program keeps its database in its data folder and opens that one:
%1</source>
            <translation>The program keeps its database in its data folder and opens that one:
%1</translation>
        </message>
        <message>
            <source>The older file is left as it is. To work with it instead, start the program with --database &quot;%1&quot;.</source>
            <translation>The older file is left as it is. To work with it instead, start the program with --database &quot;%1&quot;.</translation>
        </message>
        <message>
            <source>The program now keeps its database in its data folder, where there is none yet:
%1</source>
            <translation>The program now keeps its database in its data folder, where there is none yet:
%1</translation>
        </message>
        <message>
            <source>Move the file into the data folder now? If not, the file is used where it is for this start, and you are asked again next time.</source>
            <translation>Move the file into the data folder now? If not, the file is used where it is for this start, and you are asked again next time.</translation>
        </message>
        <message>
            <source>The database %1 is damaged, so the program cannot use it.</source>
            <translation>The database %1 is damaged, so the program cannot use it.</translation>
        </message>
        <message>
            <source>The newest good backup is %1.</source>
            <translation>The newest good backup is %1.</translation>
        </message>
        <message>
            <source>Restore this backup? What was stored after it was made is not in it. The damaged file is kept in its folder under a name ending in &quot;.damaged&quot; and the date; it is not deleted.</source>
            <translation>Restore this backup? What was stored after it was made is not in it. The damaged file is kept in its folder under a name ending in &quot;.damaged&quot; and the date; it is not deleted.</translation>
        </message>
        <message>
            <source>The database %1 is damaged, and there is no good backup of it to restore. The file was not changed.</source>
            <translation>The database %1 is damaged, and there is no good backup of it to restore. The file was not changed.</translation>
        </message>
        <message>
            <source>Keep a copy of the file and ask whoever looks after this computer to recover it (the sqlite3 tool&apos;s .recover command reads what is left).</source>
            <translation>Keep a copy of the file and ask whoever looks after this computer to recover it (the sqlite3 tool&apos;s .recover command reads what is left).</translation>
        </message>
        <message>
            <source>The backup was restored. The damaged file is kept as %1.</source>
            <translation>The backup was restored. The damaged file is kept as %1.</translation>
        </message>
        <message>
            <source>The file could not be moved, so it is used where it is.</source>
            <translation>The file could not be moved, so it is used where it is.</translation>
        </message>
        <message>
            <source>This clinic server is the database chosen in Preferences. To open this computer&apos;s database instead, start the program with --database &quot;%1&quot;.</source>
            <translation>This clinic server is the database chosen in Preferences. To open this computer&apos;s database instead, start the program with --database &quot;%1&quot;.</translation>
        </message>
    </context>
    <context>
        <name>TvmUserListForm</name>
        <message>
            <source>Delete the patient %1 with %2 and %3?</source>
            <translation>Delete the patient %1 with %2 and %3?</translation>
        </message>
        <message numerus="yes">
            <source>%n meter(s)</source>
            <translation>
                <numerusform>%n meter</numerusform>
                <numerusform>%n meters</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%n reading(s)</source>
            <translation>
                <numerusform>%n reading</numerusform>
                <numerusform>%n readings</numerusform>
            </translation>
        </message>
        <message>
            <source>A backup of the database is made first and kept in the folder &quot;backups&quot; beside it; Preferences &gt; Backups restores it.</source>
            <translation>A backup of the database is made first and kept in the folder &quot;backups&quot; beside it; Preferences &gt; Backups restores it.</translation>
        </message>
    </context>
    <context>
        <name>TvExcelExport</name>
        <message>
            <source>Patients</source>
            <translation>Patients</translation>
        </message>
    </context>
    <context>
        <name>TCommandLine</name>
        <message>
            <source>No command given.</source>
            <translation>No command given.</translation>
        </message>
        <message>
            <source>Unknown command: %1</source>
            <translation>Unknown command: %1</translation>
        </message>
        <message>
            <source>The option --%1 does not belong to the command %2.</source>
            <translation>The option --%1 does not belong to the command %2.</translation>
        </message>
        <message>
            <source>Run veltra-dms-cli --help for the commands and options.</source>
            <translation>Run veltra-dms-cli --help for the commands and options.</translation>
        </message>
        <message>
            <source>The command %1 needs %2.</source>
            <translation>The command %1 needs %2.</translation>
        </message>
        <message>
            <source>Too many arguments for the command %1.</source>
            <translation>Too many arguments for the command %1.</translation>
        </message>
        <message>
            <source>%1 is not a date; dates are written YYYY-MM-DD.</source>
            <translation>%1 is not a date; dates are written YYYY-MM-DD.</translation>
        </message>
        <message>
            <source>--%1 takes a whole number from 1 to %2.</source>
            <translation>--%1 takes a whole number from 1 to %2.</translation>
        </message>
        <message>
            <source>There is no database at %1.</source>
            <translation>There is no database at %1.</translation>
        </message>
        <message>
            <source>the database file to copy</source>
            <translation>the database file to copy</translation>
        </message>
        <message>
            <source>The database %1 already holds data: migrate copies a database file only into an empty database. Nothing was changed.</source>
            <translation>The database %1 already holds data: migrate copies a database file only into an empty database. Nothing was changed.</translation>
        </message>
        <message>
            <source>Copied %1 patients, %2 meters and %3 readings into %4; the counts per patient and per meter and the checksum of the readings agree with the file.</source>
            <translation>Copied %1 patients, %2 meters and %3 readings into %4; the counts per patient and per meter and the checksum of the readings agree with the file.</translation>
        </message>
        <message>
            <source>A clinic&apos;s server: --database postgresql://HOST/DATABASE (a libpq address; the password
comes from ~/.pgpass, PGPASSFILE or a service file, never from the address).
  migrate FILE             copies the database file FILE into the empty database named by
                           --database and checks the copy (patients, meters and readings
                           counted, the readings&apos; checksum); refuses a database that holds
                           data</source>
            <translation>A clinic&apos;s server: --database postgresql://HOST/DATABASE (a libpq address; the password
comes from ~/.pgpass, PGPASSFILE or a service file, never from the address).
  migrate FILE             copies the database file FILE into the empty database named by
                           --database and checks the copy (patients, meters and readings
                           counted, the readings&apos; checksum); refuses a database that holds
                           data</translation>
        </message>
        <message>
            <source>Note: an older database is in the working folder (%1); this command uses the data folder&apos;s. Start the window once to move it there.</source>
            <translation>Note: an older database is in the working folder (%1); this command uses the data folder&apos;s. Start the window once to move it there.</translation>
        </message>
        <message>
            <source>The database %1 is damaged. Run the window to restore its newest good backup, or use the command restore.</source>
            <translation>The database %1 is damaged. Run the window to restore its newest good backup, or use the command restore.</translation>
        </message>
        <message>
            <source>The database is locked with a password. Give it with --password-file FILE (a file only you may read) or run the command on a terminal.</source>
            <translation>The database is locked with a password. Give it with --password-file FILE (a file only you may read) or run the command on a terminal.</translation>
        </message>
        <message>
            <source>The password is not correct.</source>
            <translation>The password is not correct.</translation>
        </message>
        <message>
            <source>The password file %1 cannot be read.</source>
            <translation>The password file %1 cannot be read.</translation>
        </message>
        <message>
            <source>The password file %1 may be read by others. Make it yours alone (chmod 600).</source>
            <translation>The password file %1 may be read by others. Make it yours alone (chmod 600).</translation>
        </message>
        <message>
            <source>Password: </source>
            <translation>Password: </translation>
        </message>
        <message>
            <source>No patient matches %1.</source>
            <translation>No patient matches %1.</translation>
        </message>
        <message>
            <source>More than one patient matches %1; give the ID or more of the name:</source>
            <translation>More than one patient matches %1; give the ID or more of the name:</translation>
        </message>
        <message>
            <source>Give either --days or --from and --to.</source>
            <translation>Give either --days or --from and --to.</translation>
        </message>
        <message>
            <source>The period ends before it begins.</source>
            <translation>The period ends before it begins.</translation>
        </message>
        <message>
            <source>The database %1 is sound.</source>
            <translation>The database %1 is sound.</translation>
        </message>
        <message>
            <source>The database %1 is damaged:</source>
            <translation>The database %1 is damaged:</translation>
        </message>
        <message>
            <source>Meters: %1</source>
            <translation>Meters: %1</translation>
        </message>
        <message>
            <source>Readings: %1 (%2 ~ %3)</source>
            <translation>Readings: %1 (%2 ~ %3)</translation>
        </message>
        <message>
            <source>a patient</source>
            <translation>a patient</translation>
        </message>
        <message>
            <source>%1 (ID %2), %3 ~ %4, %5</source>
            <translation>%1 (ID %2), %3 ~ %4, %5</translation>
        </message>
        <message>
            <source>Mean %1, SD %2, CV %3</source>
            <translation>Mean %1, SD %2, CV %3</translation>
        </message>
        <message>
            <source>The command %1 needs --out FILE.</source>
            <translation>The command %1 needs --out FILE.</translation>
        </message>
        <message>
            <source>The file %1 must end in .%2.</source>
            <translation>The file %1 must end in .%2.</translation>
        </message>
        <message>
            <source>Unknown language %1; the languages are ko, en, zh_CN, fi, sv and it.</source>
            <translation>Unknown language %1; the languages are ko, en, zh_CN, fi, sv and it.</translation>
        </message>
        <message>
            <source>The report could not be written to %1.</source>
            <translation>The report could not be written to %1.</translation>
        </message>
        <message>
            <source>a patient or --all</source>
            <translation>a patient or --all</translation>
        </message>
        <message>
            <source>The export of all patients holds every reading; it takes no period.</source>
            <translation>The export of all patients holds every reading; it takes no period.</translation>
        </message>
        <message>
            <source>The export of all patients is a spreadsheet (.xls).</source>
            <translation>The export of all patients is a spreadsheet (.xls).</translation>
        </message>
        <message numerus="yes">
            <source>%1: %n readings</source>
            <translation>
                <numerusform>%1: %n reading</numerusform>
                <numerusform>%1: %n readings</numerusform>
            </translation>
        </message>
        <message>
            <source>the backup file</source>
            <translation>the backup file</translation>
        </message>
        <message>
            <source>The backup %1 cannot be read.</source>
            <translation>The backup %1 cannot be read.</translation>
        </message>
        <message>
            <source>The backup %1 is damaged; the database was not changed.</source>
            <translation>The backup %1 is damaged; the database was not changed.</translation>
        </message>
        <message>
            <source>Restored. The content before the restore is kept in %1.</source>
            <translation>Restored. The content before the restore is kept in %1.</translation>
        </message>
        <message>
            <source>The program&apos;s window is running and downloads the meter itself. Close it, or download in the window.</source>
            <translation>The program&apos;s window is running and downloads the meter itself. Close it, or download in the window.</translation>
        </message>
        <message>
            <source>Downloading: %1 of %2 readings</source>
            <translation>Downloading: %1 of %2 readings</translation>
        </message>
        <message>
            <source>The meter belongs to no patient. Nothing was stored; name the patient with --patient PATIENT.</source>
            <translation>The meter belongs to no patient. Nothing was stored; name the patient with --patient PATIENT.</translation>
        </message>
        <message>
            <source>The download could not be filed under the patient.</source>
            <translation>The download could not be filed under the patient.</translation>
        </message>
        <message>
            <source>The meter went away before the end of its download. Nothing was stored; plug it in again.</source>
            <translation>The meter went away before the end of its download. Nothing was stored; plug it in again.</translation>
        </message>
        <message>
            <source>The meter has no identity yet. Download it once in the window, which gives it one.</source>
            <translation>The meter has no identity yet. Download it once in the window, which gives it one.</translation>
        </message>
        <message numerus="yes">
            <source>No meter came within %n seconds.</source>
            <translation>
                <numerusform>No meter came within %n second.</numerusform>
                <numerusform>No meter came within %n seconds.</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%n new readings stored for %1 (ID %2); the patient has %3 readings.</source>
            <translation>
                <numerusform>%n new reading stored for %1 (ID %2); the patient has %3 readings.</numerusform>
                <numerusform>%n new readings stored for %1 (ID %2); the patient has %3 readings.</numerusform>
            </translation>
        </message>
        <message>
            <source>The database is busy in another program and did not become free in time. Try again when that program has finished.</source>
            <translation>The database is busy in another program and did not become free in time. Try again when that program has finished.</translation>
        </message>
        <message>
            <source>The database cannot be written: the file or its folder is read-only.</source>
            <translation>The database cannot be written: the file or its folder is read-only.</translation>
        </message>
        <message>
            <source>The database could not be used. Nothing was changed.</source>
            <translation>The database could not be used. Nothing was changed.</translation>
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
            <translation>Usage: veltra-dms-cli COMMAND [ARGUMENTS] [OPTIONS]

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
  10 the meter went away before the end of its download (nothing stored)</translation>
        </message>
    </context>
</TS>
