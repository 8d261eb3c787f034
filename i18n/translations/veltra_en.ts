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
            <translation>Please press the power button, after checking the power of glucose meter is turned off.</translation>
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
            <source>The stored password cannot be read, so the program cannot be unlocked.</source>
            <translation>The stored password cannot be read, so the program cannot be unlocked.</translation>
        </message>
        <message>
            <source>The program cannot start because its database cannot be used. The file was not changed.</source>
            <translation>The program cannot start because its database cannot be used. The file was not changed.</translation>
        </message>
        <message>
            <source>Some settings could not be read; their defaults are used until they are changed.</source>
            <translation>Some settings could not be read; their defaults are used until they are changed.</translation>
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
</TS>
