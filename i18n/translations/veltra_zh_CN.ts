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
        <message>
            <source>Login to Veltra DMS</source>
            <translation>登录 Veltra DMS</translation>
        </message>
        <message>
            <source>Password:</source>
            <translation>密码：</translation>
        </message>
        <message>
            <source>The stored password cannot be read, so the program cannot be unlocked.</source>
            <translation>无法读取已保存的密码，因此无法解锁程序。</translation>
        </message>
        <message>
            <source>The program cannot start because its database cannot be used. The file was not changed.</source>
            <translation>数据库无法使用，程序无法启动。文件未被更改。</translation>
        </message>
        <message>
            <source>Some settings could not be read; their defaults are used until they are changed.</source>
            <translation>部分设置无法读取，在更改之前将使用默认值。</translation>
        </message>
        <message>
            <source>The blood glucose meter could not be read. Lift it off the NFC reader and lay it down again.</source>
            <translation>无法读取血糖仪。请将血糖仪从NFC读卡器上拿开，然后重新放上。</translation>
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
    <context>
        <name>Ti18n</name>
        <message>
            <source>Hypo</source>
            <translation>低血糖</translation>
        </message>
        <message>
            <source>Hyper</source>
            <translation>高血糖</translation>
        </message>
        <message>
            <source>Glucose</source>
            <translation>血糖</translation>
        </message>
        <message>
            <source>Last update</source>
            <translation>最近更新</translation>
        </message>
        <message>
            <source>Other</source>
            <translation>其他</translation>
        </message>
        <message>
            <source>Target</source>
            <translation>目标</translation>
        </message>
        <message>
            <source>Gender</source>
            <translation>性别</translation>
        </message>
        <message>
            <source>Female</source>
            <translation>女</translation>
        </message>
        <message>
            <source>Male</source>
            <translation>男</translation>
        </message>
        <message>
            <source>Type1</source>
            <translation>1型</translation>
        </message>
        <message>
            <source>Type2</source>
            <translation>2型</translation>
        </message>
        <message>
            <source>Total</source>
            <translation>总计</translation>
        </message>
        <message>
            <source>Graph</source>
            <translation>图表</translation>
        </message>
    </context>
    <context>
        <name>TDB</name>
        <message>
            <source>The setting could not be saved to the database, so the previous setting is kept.</source>
            <translation>无法将设置保存到数据库，因此保留之前的设置。</translation>
        </message>
    </context>
    <context>
        <name>TExportFile</name>
        <message>
            <source>The folder %1 could not be created.</source>
            <translation>无法创建文件夹 %1。</translation>
        </message>
        <message>
            <source>The file %1 could not be written: %2</source>
            <translation>无法写入文件 %1：%2</translation>
        </message>
    </context>
</TS>
