<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en_US">
    <context>
        <name>TvMain</name>
        <message>
            <source>Update</source>
            <translation>更新</translation>
        </message>
        <message>
            <source>Preferences</source>
            <translation>首选项</translation>
        </message>
        <message>
            <source>About</source>
            <translation>关于</translation>
        </message>
        <message>
            <source>Time Sync</source>
            <translation>时间同步</translation>
        </message>
        <message>
            <source>Please press the power button, after checking the power of glucose meter is turned off.</source>
            <translation>请确认血糖仪的电源已关闭，然后按下电源按钮。</translation>
        </message>
    </context>
    <context>
        <name>TGlucoseEvent</name>
        <message>
            <source>Pre-meal</source>
            <translation>餐前</translation>
        </message>
        <message>
            <source>Post-meal</source>
            <translation>餐后</translation>
        </message>
    </context>
</TS>
