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
            <translation>设置</translation>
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
            <translation>登录Veltra DMS</translation>
        </message>
        <message>
            <source>Password:</source>
            <translation>密码：</translation>
        </message>
        <message>
            <source>The program cannot start because its database cannot be used. The file was not changed.</source>
            <translation>数据库无法使用，程序无法启动。文件未作更改。</translation>
        </message>
        <message>
            <source>Some settings could not be read; their defaults are used until they are changed.</source>
            <translation>部分设置无法读取，在更改之前将使用默认值。</translation>
        </message>
        <message>
            <source>The blood glucose meter could not be read. Lift it off the NFC reader and lay it down again.</source>
            <translation>无法读取血糖仪。请将血糖仪从NFC读卡器上拿开，然后重新放上。</translation>
        </message>
        <message>
            <source>Close the other program, then download the meter again.</source>
            <translation>请关闭另一个程序，然后重新从血糖仪下载。</translation>
        </message>
        <message>
            <source>The readings of this download could not be stored because the database file cannot be written (it is read-only).</source>
            <translation>数据库文件无法写入（只读），因此无法保存本次下载的测量值。</translation>
        </message>
        <message>
            <source>Make the database file writable (ask whoever looks after this computer), then download the meter again.</source>
            <translation>请将数据库文件设为可写（可向本计算机的管理人员求助），然后重新从血糖仪下载。</translation>
        </message>
        <message>
            <source>The readings of this download could not be stored because the database lists this meter for more than one patient, so it is not clear whose readings they are.</source>
            <translation>数据库中此血糖仪登记在多名患者名下，无法确定测量值属于哪位患者，因此无法保存本次下载的测量值。</translation>
        </message>
        <message>
            <source>Have the meter removed from the patient it does not belong to (ask whoever looks after the database), then download the meter again.</source>
            <translation>请将此血糖仪从其不属于的患者名下移除（可向数据库的管理人员求助），然后重新从血糖仪下载。</translation>
        </message>
        <message>
            <source>The readings of this download could not be stored because the database reported an error.</source>
            <translation>数据库报告了错误，因此无法保存本次下载的测量值。</translation>
        </message>
        <message>
            <source>Check that the disk has free space and the database file is in place, then download the meter again.</source>
            <translation>请检查磁盘是否有可用空间、数据库文件是否在原位置，然后重新从血糖仪下载。</translation>
        </message>
        <message>
            <source>They are still on the meter, and nothing of this download was stored.</source>
            <translation>测量值仍保存在血糖仪中，本次下载的内容均未保存。</translation>
        </message>
        <message>
            <source>The meter&apos;s clock looks wrong: a reading of this download is dated %1, which cannot be right. The readings were stored with the dates the meter gave them.</source>
            <translation>血糖仪的时钟似乎有误：本次下载中有一个测量值的日期为%1，这不可能正确。测量值已按血糖仪提供的日期保存。</translation>
        </message>
        <message>
            <source>Set the meter&apos;s clock to this computer&apos;s time now (Time Sync)?</source>
            <translation>现在将血糖仪的时钟设为本计算机的时间吗（时间同步）？</translation>
        </message>
        <message>
            <source>Readings not stored</source>
            <translation>测量值未保存</translation>
        </message>
        <message>
            <source>Meter clock</source>
            <translation>血糖仪时钟</translation>
        </message>
        <message>
            <source>Meter cable</source>
            <translation>血糖仪数据线</translation>
        </message>
        <message>
            <source>The serial port of the meter cable cannot be opened: this user account has no permission to use it.

Install the program&apos;s package, whose device rule lets the logged-in user use the meter cable, then unplug the cable and plug it in again. Or ask the administrator to add this account to the dialout group, then log in again.</source>
            <translation>无法打开血糖仪数据线的串口：此用户账户没有使用权限。

请安装本程序的软件包（其设备规则允许已登录用户使用血糖仪数据线），然后拔下数据线再重新插上。或者请管理员将此账户加入dialout组，然后重新登录。</translation>
        </message>
        <message>
            <source>The program is locked with a password, but the stored password cannot be read, so no password can unlock it.</source>
            <translation>程序已用密码锁定，但无法读取已保存的密码，因此任何密码都无法解锁。</translation>
        </message>
        <message>
            <source>This happens when the settings file that holds the key of the stored password (%1) was deleted or replaced, when the program runs under another user account, or when the stored password was damaged.</source>
            <translation>当保存密码密钥的设置文件（%1）已删除或替换、程序在其他用户账户下运行，或已保存的密码损坏时，会出现这种情况。</translation>
        </message>
        <message>
            <source>The readings are not lost. Whoever owns the database file %1 can remove the lock as the README of the program describes under &quot;Removing the password lock&quot;, then start the program and set a new password in Preferences.</source>
            <translation>测量值没有丢失。数据库文件%1的所有者可以按照程序README中“Removing the password lock”一节的说明解除锁定，然后启动程序并在设置中设定新密码。</translation>
        </message>
        <message>
            <source>The readings of this download could not be stored because another program is using the database.</source>
            <translation>另一个程序正在使用数据库，因此无法保存本次下载的测量值。</translation>
        </message>
        <message>
            <source>Veltra DMS is already running and is busy (a transfer with a meter, or an open dialog), so it was not closed. Its window has been brought to the front.</source>
            <translation>Veltra DMS已在运行且正忙（正在与血糖仪传输数据，或有打开的对话框），因此未将其关闭。已将其窗口置于最前。</translation>
        </message>
        <message>
            <source>Home page</source>
            <translation>主页</translation>
        </message>
        <message>
            <source>Opens the Orvane home page in the web browser.</source>
            <translation>在网页浏览器中打开Orvane主页。</translation>
        </message>
        <message>
            <source>Video guides</source>
            <translation>视频指南</translation>
        </message>
        <message>
            <source>Opens the video guides of Veltra DMS in the web browser.</source>
            <translation>在网页浏览器中打开Veltra DMS视频指南。</translation>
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
            <translation>上次更新</translation>
        </message>
        <message>
            <source>Other</source>
            <comment>meal marker</comment>
            <translation>其他</translation>
        </message>
        <message>
            <source>Other</source>
            <comment>diabetes type</comment>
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
            <comment>statistics row</comment>
            <translation>总计</translation>
        </message>
        <message>
            <source>Total</source>
            <comment>whole period</comment>
            <translation>全部时间段</translation>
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
            <translation>无法创建文件夹%1。</translation>
        </message>
        <message>
            <source>The file %1 could not be written: %2</source>
            <translation>无法写入文件%1：%2</translation>
        </message>
    </context>
    <context>
        <name>TvmGlucose</name>
        <message>
            <source>Unknown</source>
            <translation>未知</translation>
        </message>
    </context>
    <context>
        <name>TvGlucoseLogbook</name>
        <message>
            <source>DATE</source>
            <translation>日期</translation>
        </message>
        <message>
            <source>TIME</source>
            <translation>时间</translation>
        </message>
        <message>
            <source>Event</source>
            <translation>餐时标记</translation>
        </message>
        <message>
            <source>Value</source>
            <translation>测量值</translation>
        </message>
        <message>
            <source>Date</source>
            <translation>日期</translation>
        </message>
        <message>
            <source>Time</source>
            <translation>时间</translation>
        </message>
        <message>
            <source>Glucose</source>
            <translation>血糖</translation>
        </message>
        <message>
            <source>Logbook</source>
            <translation>记录表</translation>
        </message>
    </context>
    <context>
        <name>TvGlucoseChart</name>
        <message>
            <source>No data to view</source>
            <translation>无可显示的数据</translation>
        </message>
        <message>
            <source>There is no data to display.</source>
            <translation>没有可显示的数据。</translation>
        </message>
        <message>
            <source>Auto range</source>
            <translation>自动范围</translation>
        </message>
        <message>
            <source>Tab view</source>
            <translation>选项卡视图</translation>
        </message>
        <message>
            <source>Change the target range</source>
            <translation>更改目标范围</translation>
        </message>
        <message>
            <source>Glucose chart</source>
            <translation>血糖图表</translation>
        </message>
        <message>
            <source>From %1 to %2: %3 readings, lowest %4, highest %5, average %6 %7; %8 below the target range, %9 above it.</source>
            <translation>%1至%2：%3个测量值，最低%4，最高%5，平均值%6 %7；低于目标范围%8个，高于目标范围%9个。</translation>
        </message>
    </context>
    <context>
        <name>TfrDateNavigator</name>
        <message>
            <source>Oldest page</source>
            <translation>最早一页</translation>
        </message>
        <message>
            <source>Older page</source>
            <translation>上一页</translation>
        </message>
        <message>
            <source>Newer page</source>
            <translation>下一页</translation>
        </message>
        <message>
            <source>Newest page</source>
            <translation>最新一页</translation>
        </message>
        <message>
            <source>Page</source>
            <translation>页</translation>
        </message>
        <message>
            <source>Shorter period</source>
            <translation>缩短时间段</translation>
        </message>
        <message>
            <source>Longer period</source>
            <translation>延长时间段</translation>
        </message>
        <message>
            <source>Choose the number of days per page</source>
            <translation>选择每页天数</translation>
        </message>
        <message>
            <source>Day</source>
            <translation>天</translation>
        </message>
    </context>
    <context>
        <name>TfmDateTalvexPeriodDlg</name>
        <message>
            <source>Period dialog</source>
            <translation>时间段设置</translation>
        </message>
        <message>
            <source>Period</source>
            <translation>时间段</translation>
        </message>
        <message>
            <source>3 Day</source>
            <translation>3天</translation>
        </message>
        <message>
            <source>7 Day</source>
            <translation>7天</translation>
        </message>
        <message>
            <source>14 Day</source>
            <translation>14天</translation>
        </message>
        <message>
            <source>30 Day</source>
            <translation>30天</translation>
        </message>
        <message>
            <source>90 Day</source>
            <translation>90天</translation>
        </message>
        <message>
            <source>Custom :</source>
            <translation>自定义：</translation>
        </message>
        <message>
            <source>Day</source>
            <translation>天</translation>
        </message>
        <message>
            <source>Ok</source>
            <translation>确定</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>取消</translation>
        </message>
        <message>
            <source>Days per page</source>
            <translation>每页天数</translation>
        </message>
    </context>
    <context>
        <name>TfrDate</name>
        <message>
            <source>Year</source>
            <translation>年</translation>
        </message>
        <message>
            <source>Month</source>
            <translation>月</translation>
        </message>
        <message>
            <source>Day</source>
            <translation>日</translation>
        </message>
    </context>
    <context>
        <name>TvGlucoseTabView</name>
        <message>
            <source>Graph</source>
            <translation>图表</translation>
        </message>
        <message>
            <source>Analysis Matrix</source>
            <translation>统计表</translation>
        </message>
    </context>
    <context>
        <name>TvGlucoseAnalyser</name>
        <message>
            <source>Analysis period: </source>
            <translation>分析时间段：</translation>
        </message>
        <message>
            <source>Readings in the period</source>
            <translation>时间段内的测量值</translation>
        </message>
        <message>
            <source>Readings analysed</source>
            <translation>已分析的测量值</translation>
        </message>
        <message>
            <source>Control solution tests, left out of the analysis</source>
            <translation>未纳入分析的质控液测试</translation>
        </message>
        <message>
            <source>Avg</source>
            <translation>平均值</translation>
        </message>
        <message>
            <source>Min</source>
            <translation>最小值</translation>
        </message>
        <message>
            <source>Max</source>
            <translation>最大值</translation>
        </message>
        <message>
            <source>SD</source>
            <translation>标准差</translation>
        </message>
        <message>
            <source>Count of measurement</source>
            <translation>测量次数</translation>
        </message>
        <message>
            <source>Hypo</source>
            <translation>低血糖</translation>
        </message>
        <message>
            <source>Other</source>
            <comment>in-range count</comment>
            <translation>目标</translation>
        </message>
        <message>
            <source>Hyper</source>
            <translation>高血糖</translation>
        </message>
        <message>
            <source>Count</source>
            <translation>合计</translation>
        </message>
        <message>
            <source>Statistics</source>
            <translation>统计</translation>
        </message>
    </context>
    <context>
        <name>TfrDeviceList</name>
        <message>
            <source>Product</source>
            <translation>产品</translation>
        </message>
        <message>
            <source>Serial no</source>
            <translation>序列号</translation>
        </message>
        <message>
            <source>New</source>
            <translation>新</translation>
        </message>
        <message>
            <source>Device list</source>
            <translation>血糖仪列表</translation>
        </message>
    </context>
    <context>
        <name>TvAboutDlg</name>
        <message>
            <source>About</source>
            <translation>关于</translation>
        </message>
        <message>
            <source>This program is provided by Orvane, Inc.</source>
            <translation>本程序由Orvane, Inc.提供。</translation>
        </message>
        <message>
            <source>Ok</source>
            <translation>确定</translation>
        </message>
    </context>
    <context>
        <name>TvSimpleUserEditDlg</name>
        <message>
            <source>First name</source>
            <translation>名</translation>
        </message>
        <message>
            <source>Last name</source>
            <translation>姓</translation>
        </message>
        <message>
            <source>Target glucose</source>
            <translation>目标血糖</translation>
        </message>
        <message>
            <source>Device list</source>
            <translation>血糖仪列表</translation>
        </message>
        <message>
            <source>Ok</source>
            <translation>确定</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>取消</translation>
        </message>
        <message>
            <source>User Information</source>
            <translation>患者信息</translation>
        </message>
        <message>
            <source>Hypo</source>
            <translation>低血糖</translation>
        </message>
        <message>
            <source>Hyper</source>
            <translation>高血糖</translation>
        </message>
    </context>
    <context>
        <name>TvUserEdigDlg</name>
        <message>
            <source>First name</source>
            <translation>名</translation>
        </message>
        <message>
            <source>Last name</source>
            <translation>姓</translation>
        </message>
        <message>
            <source>Ok</source>
            <translation>确定</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>取消</translation>
        </message>
        <message>
            <source>e-mail</source>
            <translation>电子邮件</translation>
        </message>
        <message>
            <source>Gender</source>
            <translation>性别</translation>
        </message>
        <message>
            <source>Birthdate</source>
            <translation>出生日期</translation>
        </message>
        <message>
            <source>Height</source>
            <translation>身高</translation>
        </message>
        <message>
            <source>Weight</source>
            <translation>体重</translation>
        </message>
        <message>
            <source>Diabetic type</source>
            <translation>糖尿病类型</translation>
        </message>
        <message>
            <source>Diabetic since</source>
            <translation>确诊日期</translation>
        </message>
        <message>
            <source>Target glucose</source>
            <translation>目标血糖</translation>
        </message>
        <message>
            <source>Device list</source>
            <translation>血糖仪列表</translation>
        </message>
        <message>
            <source>Phone</source>
            <translation>电话</translation>
        </message>
        <message>
            <source>User Infomation</source>
            <translation>患者信息</translation>
        </message>
        <message>
            <source>Hypo</source>
            <translation>低血糖</translation>
        </message>
        <message>
            <source>Hyper</source>
            <translation>高血糖</translation>
        </message>
        <message>
            <source>Height unit</source>
            <translation>身高单位</translation>
        </message>
        <message>
            <source>Weight unit</source>
            <translation>体重单位</translation>
        </message>
    </context>
    <context>
        <name>TvUserInfo</name>
        <message>
            <source>e-mail</source>
            <translation>电子邮件</translation>
        </message>
        <message>
            <source>Gender</source>
            <translation>性别</translation>
        </message>
        <message>
            <source>Birthdate</source>
            <translation>出生日期</translation>
        </message>
        <message>
            <source>Height</source>
            <translation>身高</translation>
        </message>
        <message>
            <source>Weight</source>
            <translation>体重</translation>
        </message>
        <message>
            <source>Diabetic type</source>
            <translation>糖尿病类型</translation>
        </message>
        <message>
            <source>Diabetic since</source>
            <translation>确诊日期</translation>
        </message>
        <message>
            <source>Target glucose</source>
            <translation>目标血糖</translation>
        </message>
        <message>
            <source>Device list</source>
            <translation>血糖仪列表</translation>
        </message>
        <message>
            <source>Last updated -</source>
            <translation>上次更新 -</translation>
        </message>
    </context>
    <context>
        <name>TvUserEditDlgBase</name>
        <message>
            <source>The patient could not be saved because another program is using the database. Close the other program, then press Ok again.</source>
            <translation>另一个程序正在使用数据库，因此无法保存患者信息。请关闭另一个程序，然后再次点击“确定”。</translation>
        </message>
        <message>
            <source>The patient could not be saved because the database file cannot be written (it is read-only).</source>
            <translation>数据库文件无法写入（只读），因此无法保存患者信息。</translation>
        </message>
        <message>
            <source>The patient could not be saved because the database reported an error.</source>
            <translation>数据库报告了错误，因此无法保存患者信息。</translation>
        </message>
        <message>
            <source>Nothing of this change was stored.</source>
            <translation>本次更改未保存任何内容。</translation>
        </message>
        <message>
            <source>The birth date does not exist. Choose another day.</source>
            <translation>该出生日期不存在。请选择其他日期。</translation>
        </message>
        <message>
            <source>The diagnosis date does not exist. Choose another day.</source>
            <translation>该确诊日期不存在。请选择其他日期。</translation>
        </message>
        <message>
            <source>Enter both bounds of the target range as numbers in %1.</source>
            <translation>请以%1为单位，用数字输入目标范围的上下限。</translation>
        </message>
        <message>
            <source>Patient not saved</source>
            <translation>患者信息未保存</translation>
        </message>
        <message>
            <source>Required: the patient is saved with both names.</source>
            <translation>必填：填写名和姓后才能保存患者。</translation>
        </message>
    </context>
    <context>
        <name>TvUserGlucose</name>
        <message>
            <source>Reading the patient&apos;s readings…</source>
            <translation>正在读取患者的测量值…</translation>
        </message>
        <message>
            <source>Create New User</source>
            <translation>新建患者</translation>
        </message>
        <message>
            <source>Create new user to add the data.</source>
            <translation>新建患者并添加数据。</translation>
        </message>
        <message>
            <source>Add to existing user</source>
            <translation>添加到现有患者</translation>
        </message>
        <message>
            <source>Add data to an existing user.</source>
            <translation>将数据添加到现有患者。</translation>
        </message>
        <message>
            <source>Print current data set as a Report.</source>
            <translation>将当前数据打印为报告。</translation>
        </message>
        <message>
            <source>Export Logbook as a Excel file format.</source>
            <translation>将记录表导出为Excel文件格式。</translation>
        </message>
        <message>
            <source>Export Logbook as a CSV file format.</source>
            <translation>将记录表导出为CSV文件格式。</translation>
        </message>
        <message>
            <source>Delete current data.</source>
            <translation>删除当前数据。</translation>
        </message>
        <message>
            <source>Returned to User List</source>
            <translation>返回患者列表</translation>
        </message>
        <message>
            <source>There are unsaved changes on this logbook. Continue?</source>
            <translation>此记录表有未保存的更改。是否继续？</translation>
        </message>
        <message>
            <source>Logbook and chart</source>
            <translation>记录表和图表</translation>
        </message>
        <message>
            <source>Ranges and profile</source>
            <translation>范围和血糖谱</translation>
        </message>
        <message>
            <source>Report</source>
            <translation>报告</translation>
        </message>
        <message>
            <source>Export to Excel</source>
            <translation>导出为Excel</translation>
        </message>
        <message>
            <source>Export to CSV</source>
            <translation>导出为CSV</translation>
        </message>
        <message>
            <source>Discard these readings</source>
            <translation>放弃这些测量值</translation>
        </message>
        <message>
            <source>Enter edits the patient&apos;s details.</source>
            <translation>按Enter键编辑患者信息。</translation>
        </message>
    </context>
    <context>
        <name>TvUserListForm</name>
        <message>
            <source>Search User</source>
            <translation>搜索患者</translation>
        </message>
        <message>
            <source>Name</source>
            <translation>姓名</translation>
        </message>
        <message>
            <source>Last Update</source>
            <translation>上次更新</translation>
        </message>
        <message>
            <source>Sort by</source>
            <translation>排序方式</translation>
        </message>
        <message>
            <source>Patient details</source>
            <translation>患者信息</translation>
        </message>
        <message>
            <source>Data Count</source>
            <translation>测量值数量</translation>
        </message>
        <message>
            <source>Export all patients</source>
            <translation>导出全部患者</translation>
        </message>
        <message>
            <source>Saves the readings of all patients in one spreadsheet file (%1).</source>
            <translation>将所有患者的测量值保存到一个电子表格文件中（%1）。</translation>
        </message>
        <message>
            <source>Open</source>
            <translation>打开</translation>
        </message>
        <message>
            <source>Report</source>
            <translation>报告</translation>
        </message>
        <message>
            <source>Edit</source>
            <translation>编辑</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>删除</translation>
        </message>
        <message>
            <source>Patients</source>
            <translation>患者</translation>
        </message>
        <message>
            <source>Press Space to choose the order of the list.</source>
            <translation>按空格键选择列表的排序方式。</translation>
        </message>
        <message>
            <source>Enter opens the patient&apos;s readings, F2 edits the patient, Delete deletes the patient.</source>
            <translation>按Enter键打开患者的测量值，按F2键编辑患者，按Delete键删除患者。</translation>
        </message>
        <message>
            <source>Search</source>
            <translation>搜索</translation>
        </message>
    </context>
    <context>
        <name>TvUserListSelectDlg</name>
        <message>
            <source>Search User</source>
            <translation>搜索患者</translation>
        </message>
        <message>
            <source>Name</source>
            <translation>姓名</translation>
        </message>
        <message>
            <source>Last Update</source>
            <translation>上次更新</translation>
        </message>
        <message>
            <source>Add to existing user</source>
            <translation>添加到现有患者</translation>
        </message>
        <message>
            <source>Ok</source>
            <translation>确定</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>取消</translation>
        </message>
        <message>
            <source>Birthdate</source>
            <translation>出生日期</translation>
        </message>
        <message>
            <source>Data Count</source>
            <translation>测量值数量</translation>
        </message>
        <message>
            <source>Search</source>
            <translation>搜索</translation>
        </message>
        <message>
            <source>Patients</source>
            <translation>患者</translation>
        </message>
    </context>
    <context>
        <name>TvGlucoseExportDlg</name>
        <message>
            <source>Export glucose data</source>
            <translation>导出血糖数据</translation>
        </message>
        <message>
            <source>Output File</source>
            <translation>输出文件</translation>
        </message>
        <message>
            <source>Save to File</source>
            <translation>保存到文件</translation>
        </message>
        <message>
            <source>Send an Email</source>
            <translation>发送电子邮件</translation>
        </message>
        <message>
            <source>Data Selection</source>
            <translation>数据选择</translation>
        </message>
        <message>
            <source>Graph Period</source>
            <translation>图表时间段</translation>
        </message>
        <message>
            <source>Complete Period</source>
            <translation>全部时间段</translation>
        </message>
        <message>
            <source>Output Format</source>
            <translation>输出格式</translation>
        </message>
        <message>
            <source>Excel</source>
            <translation>Excel</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>确定</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>取消</translation>
        </message>
        <message>
            <source>Excel File Format(*.xls)</source>
            <translation>Excel文件格式(*.xls)</translation>
        </message>
        <message>
            <source>CSV File Format(*.csv)</source>
            <translation>CSV文件格式(*.csv)</translation>
        </message>
        <message>
            <source>Nothing was saved. Choose another folder or check that the disk or memory stick is present and has room, then try again.</source>
            <translation>未保存任何内容。请选择其他文件夹，或检查磁盘或U盘是否已连接且空间充足，然后重试。</translation>
        </message>
        <message>
            <source>The e-mail was not prepared.</source>
            <translation>未能准备电子邮件。</translation>
        </message>
        <message>
            <source>Custome Period</source>
            <translation>自定义时间段</translation>
        </message>
        <message>
            <source>File name</source>
            <translation>文件名</translation>
        </message>
        <message>
            <source>Browse</source>
            <translation>浏览</translation>
        </message>
        <message>
            <source>Choose the file to save to</source>
            <translation>选择要保存到的文件</translation>
        </message>
        <message>
            <source>First day</source>
            <translation>第一天</translation>
        </message>
        <message>
            <source>Last day</source>
            <translation>最后一天</translation>
        </message>
    </context>
    <context>
        <name>TvFileWorkCompleteDlg</name>
        <message>
            <source>Operation complete</source>
            <translation>操作完成</translation>
        </message>
        <message>
            <source>Path:</source>
            <translation>路径：</translation>
        </message>
        <message>
            <source>Open</source>
            <translation>打开</translation>
        </message>
        <message>
            <source>Open Folder</source>
            <translation>打开文件夹</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>关闭</translation>
        </message>
    </context>
    <context>
        <name>TMailHandOff</name>
        <message>
            <source>No folder for the e-mail attachment could be made: %1</source>
            <translation>无法创建电子邮件附件的文件夹：%1</translation>
        </message>
        <message>
            <source>xdg-email is not installed.</source>
            <translation>未安装xdg-email。</translation>
        </message>
        <message>
            <source>%1 could not be started.</source>
            <translation>无法启动%1。</translation>
        </message>
        <message>
            <source>The e-mail could not be handed to the mail program: %1</source>
            <translation>无法将电子邮件交给邮件程序：%1</translation>
        </message>
    </context>
    <context>
        <name>TvDeviceDownloadMgrDlg</name>
        <message>
            <source>Device Download Manager</source>
            <translation>血糖仪下载管理器</translation>
        </message>
        <message>
            <source>The measurement data from connected devivce synchronizes to the application&apos;s database.  This process will take some time.</source>
            <translation>正在将所连接血糖仪的测量值同步到本程序的数据库。此过程需要一些时间。</translation>
        </message>
        <message>
            <source>Status :</source>
            <translation>状态：</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>关闭</translation>
        </message>
        <message>
            <source>Downloading data from connected device...</source>
            <translation>正在从所连接的血糖仪下载数据……</translation>
        </message>
        <message>
            <source>Download data synchronization to database...</source>
            <translation>正在将下载的数据同步到数据库……</translation>
        </message>
        <message>
            <source>Synchronization finished.</source>
            <translation>同步完成。</translation>
        </message>
        <message>
            <source>Download failed: it ended before the meter had sent everything (cable pulled or meter switched off). Nothing was stored from this download. Plug the meter in again to download its readings.</source>
            <translation>下载失败：血糖仪尚未发送全部数据，下载就已中断（数据线已拔出或血糖仪已关机）。本次下载的内容均未保存。请重新连接血糖仪以下载测量值。</translation>
        </message>
    </context>
    <context>
        <name>TvDeviceWriteIDDlg</name>
        <message>
            <source>Data Load from the Glucose Meter.</source>
            <translation>从血糖仪载入数据</translation>
        </message>
        <message>
            <source>Load complete of all data from the glucose meter</source>
            <translation>已载入血糖仪的全部数据</translation>
        </message>
        <message>
            <source>Please press power button of the glucose meter to give the Device-ID.</source>
            <translation>请按血糖仪的电源按钮，为其写入设备ID。</translation>
        </message>
        <message>
            <source>Operation completed successfully .If you want date and time correction, please press the power button</source>
            <translation>操作成功完成。如需校正日期和时间，请按电源按钮。</translation>
        </message>
        <message>
            <source>Ok</source>
            <translation>确定</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>取消</translation>
        </message>
    </context>
    <context>
        <name>TvDeviceWriteDateDlg</name>
        <message>
            <source>Ok</source>
            <translation>确定</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>取消</translation>
        </message>
        <message>
            <source>Date and time synchronization</source>
            <translation>日期和时间同步</translation>
        </message>
        <message>
            <source>Device date and time synchronization</source>
            <translation>血糖仪日期和时间同步</translation>
        </message>
        <message>
            <source>Please press power button of the glucose meter for date and time correction</source>
            <translation>请按血糖仪的电源按钮以校正日期和时间。</translation>
        </message>
    </context>
    <context>
        <name>TvPreferencesDlg</name>
        <message>
            <source>Preferences</source>
            <translation>设置</translation>
        </message>
        <message>
            <source>Glucose</source>
            <translation>血糖</translation>
        </message>
        <message>
            <source>Unit:</source>
            <translation>单位：</translation>
        </message>
        <message>
            <source>Hypo:</source>
            <translation>低血糖：</translation>
        </message>
        <message>
            <source>Hyper:</source>
            <translation>高血糖：</translation>
        </message>
        <message>
            <source>Invalid value</source>
            <translation>数值无效</translation>
        </message>
        <message>
            <source>Localization</source>
            <translation>语言和格式</translation>
        </message>
        <message>
            <source>Language :</source>
            <translation>语言：</translation>
        </message>
        <message>
            <source>Date format:</source>
            <translation>日期格式：</translation>
        </message>
        <message>
            <source>Time format:</source>
            <translation>时间格式：</translation>
        </message>
        <message>
            <source>Reset to default date/time format</source>
            <translation>恢复默认日期/时间格式</translation>
        </message>
        <message>
            <source>Account</source>
            <translation>账户</translation>
        </message>
        <message>
            <source>Option:</source>
            <translation>选项：</translation>
        </message>
        <message>
            <source>Application lockout</source>
            <translation>程序锁定</translation>
        </message>
        <message>
            <source>Password:</source>
            <translation>密码：</translation>
        </message>
        <message>
            <source>Re-enter password:</source>
            <translation>再次输入密码：</translation>
        </message>
        <message>
            <source>Invalid password</source>
            <translation>密码无效</translation>
        </message>
        <message>
            <source>Graph</source>
            <translation>图表</translation>
        </message>
        <message>
            <source>Y-Axis:</source>
            <translation>Y轴：</translation>
        </message>
        <message>
            <source>Auto Range</source>
            <translation>自动范围</translation>
        </message>
        <message>
            <source>Layout:</source>
            <translation>布局：</translation>
        </message>
        <message>
            <source>One page with every chart</source>
            <translation>所有图表显示在同一页</translation>
        </message>
        <message>
            <source>Charts on tabs</source>
            <translation>图表分标签页显示</translation>
        </message>
        <message>
            <source>Ok</source>
            <translation>确定</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>取消</translation>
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
            <translation>每次启动程序时都会要求输入密码。密码不会加密测量值：能打开数据库文件的任何人都能读取测量值。密码仅以校验值保存，无法还原为密码；两栏都留空即保留当前密码。</translation>
        </message>
        <message>
            <source>Backups...</source>
            <translation>备份...</translation>
        </message>
        <message>
            <source>Database</source>
            <translation>数据库</translation>
        </message>
        <message>
            <source>Database:</source>
            <translation>数据库：</translation>
        </message>
        <message>
            <source>This computer</source>
            <translation>本机</translation>
        </message>
        <message>
            <source>Clinic server</source>
            <translation>诊所服务器</translation>
        </message>
        <message>
            <source>Server address:</source>
            <translation>服务器地址：</translation>
        </message>
        <message>
            <source>Test connection</source>
            <translation>测试连接</translation>
        </message>
        <message>
            <source>The program never keeps the server&apos;s password: it is read from ~/.pgpass, from the file PGPASSFILE names, or from a service file.</source>
            <translation>本程序从不保存服务器的密码：密码从 ~/.pgpass、PGPASSFILE 指定的文件或服务文件中读取。</translation>
        </message>
        <message>
            <source>A change applies the next time the program starts.</source>
            <translation>更改在程序下次启动时生效。</translation>
        </message>
        <message>
            <source>Copy this computer&apos;s database to the server...</source>
            <translation>将本机数据库复制到服务器...</translation>
        </message>
        <message>
            <source>On the clinic server its login is the lock: the server decides who may open the database, so the program&apos;s own lock cannot be set here.</source>
            <translation>在诊所服务器上，服务器的登录即是锁定：由服务器决定谁可以打开数据库，因此无法在此设置本程序自身的锁定。</translation>
        </message>
        <message>
            <source>The server address begins with postgresql://, for example postgresql://server/database?sslmode=verify-full.</source>
            <translation>服务器地址以 postgresql:// 开头，例如 postgresql://server/database?sslmode=verify-full。</translation>
        </message>
        <message>
            <source>Connecting to the clinic server...</source>
            <translation>正在连接诊所服务器...</translation>
        </message>
        <message>
            <source>The clinic server cannot be used: %1</source>
            <translation>无法使用诊所服务器：%1</translation>
        </message>
        <message>
            <source>The clinic server answers: the connection works.</source>
            <translation>诊所服务器已应答：连接正常。</translation>
        </message>
        <message>
            <source>Copying this computer&apos;s database to the clinic server...</source>
            <translation>正在将本机数据库复制到诊所服务器...</translation>
        </message>
        <message>
            <source>Copied to the clinic server – patients: %1, blood glucose meters: %2, readings: %3. The readings per patient and per meter and their checksum agree with this computer&apos;s database, which is kept as it is.</source>
            <translation>已复制到诊所服务器。患者：%1，血糖仪：%2，测量值：%3。每名患者和每台血糖仪的测量值数量及其校验和与本机数据库一致，本机数据库保持不变。</translation>
        </message>
        <message>
            <source>Press OK to use the clinic server from the next start. Readings downloaded on this computer before then are not on the server.</source>
            <translation>按“确定”即可从下次启动起使用诊所服务器。在此之前本机下载的测量值不在服务器上。</translation>
        </message>
        <message>
            <source>The database on the clinic server already holds data, so nothing was copied: this computer&apos;s database goes only into an empty one.</source>
            <translation>诊所服务器上的数据库已有数据，因此未复制任何内容：本机数据库只能复制到空数据库中。</translation>
        </message>
        <message>
            <source>This computer&apos;s database was not copied to the clinic server; nothing was kept there.</source>
            <translation>本机数据库未复制到诊所服务器，服务器上未保留任何内容。</translation>
        </message>
        <message>
            <source>Copied to the clinic server.</source>
            <translation>已复制到诊所服务器。</translation>
        </message>
        <message>
            <source>Not copied.</source>
            <translation>未复制。</translation>
        </message>
        <message>
            <source>Nothing was saved.</source>
            <translation>未保存任何内容。</translation>
        </message>
        <message>
            <source>The database choice could not be kept, so the next start opens the same database as this one.</source>
            <translation>无法保存数据库选择，下次启动仍将打开与本次相同的数据库。</translation>
        </message>
        <message>
            <source>This computer&apos;s database is opened from the next start.</source>
            <translation>从下次启动起打开本机数据库。</translation>
        </message>
        <message>
            <source>The clinic server is opened from the next start.</source>
            <translation>从下次启动起打开诊所服务器。</translation>
        </message>
        <message>
            <source>Open this computer&apos;s database now? The window closes and opens again on it.</source>
            <translation>现在打开本机数据库吗？窗口将关闭，然后在本机数据库上重新打开。</translation>
        </message>
        <message>
            <source>Open the clinic server now? The window closes and opens again on it.</source>
            <translation>现在打开诊所服务器吗？窗口将关闭，然后在诊所服务器上重新打开。</translation>
        </message>
    </context>
    <context>
        <name>TvGlucoseReportDlgChart</name>
        <message>
            <source>Meal analysis</source>
            <translation>餐时分析</translation>
        </message>
        <message>
            <source>Integrated Analysis</source>
            <translation>综合分析</translation>
        </message>
        <message>
            <source>Hypo analysis</source>
            <translation>低血糖分析</translation>
        </message>
        <message>
            <source>Hyper analysis</source>
            <translation>高血糖分析</translation>
        </message>
        <message>
            <source>Name</source>
            <translation>姓名</translation>
        </message>
        <message>
            <source>Birthdate</source>
            <translation>出生日期</translation>
        </message>
        <message>
            <source>Date of service</source>
            <translation>就诊日期</translation>
        </message>
        <message>
            <source>Glucose graph</source>
            <translation>血糖图</translation>
        </message>
        <message>
            <source>Target</source>
            <comment>target range, heading of the legend</comment>
            <translation>目标范围</translation>
        </message>
        <message>
            <source>Target</source>
            <comment>count of readings in the target range</comment>
            <translation>目标</translation>
        </message>
        <message>
            <source>Hypo</source>
            <translation>低血糖</translation>
        </message>
        <message>
            <source>Hyper</source>
            <translation>高血糖</translation>
        </message>
        <message>
            <source>Analysis matrix</source>
            <translation>分析表</translation>
        </message>
        <message>
            <source>Avg</source>
            <translation>平均值</translation>
        </message>
        <message>
            <source>Min</source>
            <translation>最小值</translation>
        </message>
        <message>
            <source>Max</source>
            <translation>最大值</translation>
        </message>
        <message>
            <source>SD</source>
            <translation>标准差</translation>
        </message>
        <message>
            <source>Measurement count</source>
            <translation>测量次数</translation>
        </message>
        <message>
            <source>Sum</source>
            <translation>合计</translation>
        </message>
        <message>
            <source>Note</source>
            <translation>备注</translation>
        </message>
        <message>
            <source>Orvane, Inc. | 2100 Lakeside Drive, Suite 300 | Bellevue, WA 98004 | USA</source>
            <translation>Orvane, Inc. | 2100 Lakeside Drive, Suite 300 | Bellevue, WA 98004 | USA</translation>
        </message>
        <message>
            <source>Device serial-no</source>
            <translation>血糖仪序列号</translation>
        </message>
        <message>
            <source>Meal Analysis</source>
            <translation>餐时分析</translation>
        </message>
        <message>
            <source>Hypo Analysis</source>
            <translation>低血糖分析</translation>
        </message>
        <message>
            <source>Hyper Analysis</source>
            <translation>高血糖分析</translation>
        </message>
    </context>
    <context>
        <name>TvGlucoseReportNoteDlg</name>
        <message>
            <source>&lt;Note&gt;</source>
            <translation>&lt;备注&gt;</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>确定</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>取消</translation>
        </message>
    </context>
    <context>
        <name>TvGlucosePrintDlg</name>
        <message>
            <source>Print</source>
            <translation>打印</translation>
        </message>
        <message>
            <source>Report</source>
            <translation>报告</translation>
        </message>
        <message>
            <source>Printer Properties</source>
            <translation>打印机属性</translation>
        </message>
        <message>
            <source>Quality:</source>
            <translation>质量：</translation>
        </message>
        <message>
            <source>Embedded Font</source>
            <translation>嵌入字体</translation>
        </message>
        <message>
            <source>Report Settings</source>
            <translation>报告设置</translation>
        </message>
        <message>
            <source>Edit Note</source>
            <translation>编辑备注</translation>
        </message>
        <message>
            <source>Header / Footer Settings</source>
            <translation>页眉/页脚设置</translation>
        </message>
        <message>
            <source>Preview Settings</source>
            <translation>预览设置</translation>
        </message>
        <message>
            <source>Page width</source>
            <translation>页宽</translation>
        </message>
        <message>
            <source>Whole page</source>
            <translation>整页</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>关闭</translation>
        </message>
        <message>
            <source>Save as PDF</source>
            <translation>另存为PDF</translation>
        </message>
        <message>
            <source>Save as JPG</source>
            <translation>另存为JPG</translation>
        </message>
        <message>
            <source>Send e-mail (PDF)</source>
            <translation>发送电子邮件（PDF）</translation>
        </message>
        <message>
            <source>Send e-mail (JPG)</source>
            <translation>发送电子邮件（JPG）</translation>
        </message>
        <message>
            <source>No printer is installed.</source>
            <translation>未安装打印机。</translation>
        </message>
        <message>
            <source>The report could not be printed on %1.</source>
            <translation>无法在%1上打印报告。</translation>
        </message>
        <message>
            <source>JPEG Image Format (*.jpg *.jpeg)</source>
            <translation>JPEG图像格式(*.jpg *.jpeg)</translation>
        </message>
        <message>
            <source>The report could not be written to %1.</source>
            <translation>无法将报告写入%1。</translation>
        </message>
        <message>
            <source>Done</source>
            <translation>已完成。</translation>
        </message>
        <message>
            <source>Copy:</source>
            <translation>份数：</translation>
        </message>
        <message>
            <source>PDF Docoument Format (*.pdf)</source>
            <translation>PDF文档格式(*.pdf)</translation>
        </message>
        <message>
            <source>Adds a page with the readings in the glucose ranges, mean, SD and CV, and the daily profile.</source>
            <translation>添加一页，包含各血糖范围内的测量值、平均值、标准差、变异系数及每日血糖谱。</translation>
        </message>
        <message>
            <source>Page 2: ranges and daily profile</source>
            <translation>第2页：范围与每日血糖谱</translation>
        </message>
        <message>
            <source>Prints the report (Ctrl+P).</source>
            <translation>打印报告（Ctrl+P）。</translation>
        </message>
        <message>
            <source>Choose the printer</source>
            <translation>选择打印机</translation>
        </message>
        <message>
            <source>Saves the report in the chosen form (Ctrl+S).</source>
            <translation>以所选格式保存报告（Ctrl+S）。</translation>
        </message>
        <message>
            <source>Choose how to save</source>
            <translation>选择保存方式</translation>
        </message>
        <message>
            <source>Zoom</source>
            <translation>缩放</translation>
        </message>
        <message>
            <source>Report preview</source>
            <translation>报告预览</translation>
        </message>
        <message>
            <source>The fonts are always embedded in the PDF file.</source>
            <translation>PDF 文件始终嵌入字体。</translation>
        </message>
    </context>
    <context>
        <name>TfrBgImg</name>
        <message>
            <source>Background</source>
            <translation>背景</translation>
        </message>
        <message>
            <source>My Photos</source>
            <translation>我的图片</translation>
        </message>
        <message>
            <source>Open</source>
            <translation>打开</translation>
        </message>
        <message>
            <source>Monochrome</source>
            <translation>单色</translation>
        </message>
        <message>
            <source>Sentence</source>
            <translation>文字</translation>
        </message>
        <message>
            <source>Display</source>
            <translation>显示</translation>
        </message>
        <message>
            <source>Bold</source>
            <translation>加粗</translation>
        </message>
        <message>
            <source>Italic</source>
            <translation>斜体</translation>
        </message>
        <message>
            <source>Underline</source>
            <translation>下划线</translation>
        </message>
        <message>
            <source>Align left</source>
            <translation>左对齐</translation>
        </message>
        <message>
            <source>Centre</source>
            <translation>居中</translation>
        </message>
        <message>
            <source>Align right</source>
            <translation>右对齐</translation>
        </message>
        <message>
            <source>Top</source>
            <translation>顶端</translation>
        </message>
        <message>
            <source>Middle</source>
            <translation>中间</translation>
        </message>
        <message>
            <source>Bottom</source>
            <translation>底端</translation>
        </message>
        <message>
            <source>Reset Default</source>
            <translation>恢复默认值</translation>
        </message>
        <message>
            <source>All (*.png *.jpg *.jpeg *.bmp)</source>
            <translation>所有图像(*.png *.jpg *.jpeg *.bmp)</translation>
        </message>
        <message>
            <source>Portable Network Graphics (*.png)</source>
            <translation>PNG图像(*.png)</translation>
        </message>
        <message>
            <source>JPEG Image File (*.jpg *.jpeg)</source>
            <translation>JPEG图像(*.jpg *.jpeg)</translation>
        </message>
        <message>
            <source>Bitmaps (*.bmp)</source>
            <translation>位图(*.bmp)</translation>
        </message>
        <message>
            <source>The picture %1 could not be read. Choose a PNG, JPEG or BMP picture.</source>
            <translation>无法读取图像%1。请选择PNG、JPEG或BMP图像。</translation>
        </message>
    </context>
    <context>
        <name>TvBgImgEditDlg</name>
        <message>
            <source>Header / Footer Edit</source>
            <translation>编辑页眉/页脚</translation>
        </message>
        <message>
            <source>Header</source>
            <translation>页眉</translation>
        </message>
        <message>
            <source>Footer</source>
            <translation>页脚</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>确定</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>取消</translation>
        </message>
    </context>
    <context>
        <name>TvmGlucoseInsight</name>
        <message>
            <source>Very low</source>
            <translation>极低</translation>
        </message>
        <message>
            <source>Low</source>
            <translation>低</translation>
        </message>
        <message>
            <source>In range</source>
            <translation>目标范围内</translation>
        </message>
        <message>
            <source>High</source>
            <translation>高</translation>
        </message>
        <message>
            <source>Very high</source>
            <translation>极高</translation>
        </message>
        <message>
            <source>Below range</source>
            <translation>低于目标范围</translation>
        </message>
        <message>
            <source>Above range</source>
            <translation>高于目标范围</translation>
        </message>
    </context>
    <context>
        <name>TReportPage</name>
        <message>
            <source>Glucose ranges and daily profile</source>
            <translation>血糖范围与每日血糖谱</translation>
        </message>
    </context>
    <context>
        <name>GlucoseInsightPaint</name>
        <message>
            <source>No readings in this period</source>
            <translation>此时间段没有测量值</translation>
        </message>
        <message>
            <source>% of readings</source>
            <translation>测量值占比（%）</translation>
        </message>
        <message>
            <source>Readings</source>
            <translation>测量值数</translation>
        </message>
        <message>
            <source>Consensus goals</source>
            <translation>国际共识目标</translation>
        </message>
        <message>
            <source>Fingerstick readings: shares of readings, not time in range.</source>
            <translation>指尖血测量值的占比，并非目标范围内时间。</translation>
        </message>
        <message>
            <source>stable</source>
            <translation>稳定</translation>
        </message>
        <message>
            <source>unstable</source>
            <translation>不稳定</translation>
        </message>
        <message>
            <source>Mean</source>
            <translation>平均值</translation>
        </message>
        <message>
            <source>SD</source>
            <translation>标准差</translation>
        </message>
        <message>
            <source>CV</source>
            <translation>变异系数（CV）</translation>
        </message>
        <message>
            <source>Readings per day</source>
            <translation>每日测量值数</translation>
        </message>
        <message>
            <source>Days with readings</source>
            <translation>有测量值的天数</translation>
        </message>
        <message>
            <source>%1 of %2</source>
            <translation>%2天中的%1天</translation>
        </message>
        <message>
            <source>Daily profile</source>
            <translation>每日血糖谱</translation>
        </message>
        <message>
            <source>Percentiles: linear interpolation between order statistics</source>
            <translation>百分位数：顺序统计量之间的线性插值</translation>
        </message>
        <message>
            <source>Median</source>
            <translation>中位数</translation>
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
            <translation>目标范围</translation>
        </message>
        <message>
            <source>Single readings (hours with fewer than %1)</source>
            <translation>单个测量值（测量值少于%1个的时段）</translation>
        </message>
        <message>
            <source>control solution left out: %1</source>
            <translation>已排除质控液：%1</translation>
        </message>
    </context>
    <context>
        <name>TvGlucoseInsight</name>
        <message>
            <source>Period:</source>
            <translation>时间段：</translation>
        </message>
        <message>
            <source>Glucose ranges and figures</source>
            <translation>血糖范围和数值</translation>
        </message>
        <message>
            <source>%1: %2</source>
            <comment>a figure&apos;s name and its value</comment>
            <translation>%1：%2</translation>
        </message>
    </context>
    <context>
        <name>TStoreGuard</name>
        <message>
            <source>Patient list not loaded</source>
            <translation>患者列表未加载</translation>
        </message>
        <message>
            <source>Patient not opened</source>
            <translation>患者未打开</translation>
        </message>
        <message>
            <source>Patient not shown</source>
            <translation>患者信息未显示</translation>
        </message>
        <message>
            <source>Patient not edited</source>
            <translation>患者信息未修改</translation>
        </message>
        <message>
            <source>Patient not created</source>
            <translation>患者未创建</translation>
        </message>
        <message>
            <source>Patient not deleted</source>
            <translation>患者未删除</translation>
        </message>
        <message>
            <source>Action not completed</source>
            <translation>操作未完成</translation>
        </message>
        <message>
            <source>The program met an unexpected error, so this could not be done.</source>
            <translation>程序遇到意外错误，因此无法完成此操作。</translation>
        </message>
        <message>
            <source>Try again. If it happens again, close the program and start it again.</source>
            <translation>请重试。如果再次发生，请关闭程序后重新启动。</translation>
        </message>
        <message>
            <source>Another program is using the database, so this could not be done.</source>
            <translation>另一个程序正在使用数据库，因此无法完成此操作。</translation>
        </message>
        <message>
            <source>Close the other program or wait until it is done, then try again.</source>
            <translation>请关闭另一个程序或等待其完成，然后重试。</translation>
        </message>
        <message>
            <source>The database file cannot be written (it is read-only), so this could not be done.</source>
            <translation>数据库文件无法写入（只读），因此无法完成此操作。</translation>
        </message>
        <message>
            <source>Make the database file writable (ask whoever looks after this computer), then try again.</source>
            <translation>请将数据库文件设为可写（可向本计算机的管理人员求助），然后重试。</translation>
        </message>
        <message>
            <source>The database reported an error, so this could not be done.</source>
            <translation>数据库报告了错误，因此无法完成此操作。</translation>
        </message>
        <message>
            <source>Check that the disk has free space and the database file is in place, then try again.</source>
            <translation>请检查磁盘是否有可用空间、数据库文件是否在原位置，然后重试。</translation>
        </message>
        <message>
            <source>The database stores a change whole or not at all: the patients and readings in it are safe.</source>
            <translation>数据库对每项更改要么完整保存，要么完全不保存：其中的患者和测量值是安全的。</translation>
        </message>
    </context>
    <context>
        <name>TvmBackupsDlg</name>
        <message>
            <source>Daily</source>
            <translation>每日</translation>
        </message>
        <message>
            <source>Before a database upgrade</source>
            <translation>数据库升级前</translation>
        </message>
        <message>
            <source>Before a patient was deleted</source>
            <translation>删除患者前</translation>
        </message>
        <message>
            <source>Before a backup was restored</source>
            <translation>恢复备份前</translation>
        </message>
        <message>
            <source>Restore the backup of %1 (patients: %2, readings: %3)?</source>
            <translation>要恢复%1的备份（患者：%2，测量值：%3）吗？</translation>
        </message>
        <message>
            <source>The database then holds what it held at that time. Its current content is kept as a backup first, so this can be undone. The program opens the restored database at once.</source>
            <translation>数据库将恢复为当时的内容。当前内容会先保存为备份，因此可以撤销。程序会立即打开恢复后的数据库。</translation>
        </message>
        <message>
            <source>The backup was restored. The previous content of the database is kept as the backup %1.</source>
            <translation>备份已恢复。数据库之前的内容已保存为备份%1。</translation>
        </message>
    </context>
    <context>
        <name>TvBackupsDlg</name>
        <message>
            <source>Backups</source>
            <translation>备份</translation>
        </message>
        <message>
            <source>The program keeps a backup of the database every day, before an upgrade of the database and before a patient is deleted. Choose a backup to put its content back in place of the current one.</source>
            <translation>程序每天、在数据库升级前以及删除患者前保存一份数据库备份。请选择一个备份，用其内容替换当前内容。</translation>
        </message>
        <message>
            <source>Date</source>
            <translation>日期</translation>
        </message>
        <message>
            <source>Made</source>
            <translation>创建时机</translation>
        </message>
        <message>
            <source>Patients</source>
            <translation>患者</translation>
        </message>
        <message>
            <source>Readings</source>
            <translation>测量值</translation>
        </message>
        <message>
            <source>Restore</source>
            <translation>恢复</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>关闭</translation>
        </message>
        <message>
            <source>Backups folder: %1</source>
            <translation>备份文件夹：%1</translation>
        </message>
        <message>
            <source>The backup could not be restored; the database is as it was.</source>
            <translation>无法恢复备份，数据库保持原样。</translation>
        </message>
    </context>
    <context>
        <name>TStoreStart</name>
        <message>
            <source>%1, made %2 (patients: %3, readings: %4)</source>
            <translation>%1（创建于%2，患者：%3，测量值：%4）</translation>
        </message>
        <message>
            <source>A database file from an earlier version of the program is in the working folder:
%1</source>
            <translation>工作文件夹中有程序旧版本的数据库文件：
%1</translation>
        </message>
        <message>
            <source>The program keeps its database in its data folder and opens that one:
%1</source>
            <translation>程序将数据库保存在其数据文件夹中，并打开该数据库：
%1</translation>
        </message>
        <message>
            <source>The older file is left as it is. To work with it instead, start the program with --database &quot;%1&quot;.</source>
            <translation>旧文件保持不变。如需改用该文件，请使用--database &quot;%1&quot;启动程序。</translation>
        </message>
        <message>
            <source>The program now keeps its database in its data folder, where there is none yet:
%1</source>
            <translation>程序现在将数据库保存在其数据文件夹中，但该文件夹中还没有数据库：
%1</translation>
        </message>
        <message>
            <source>Move the file into the data folder now? If not, the file is used where it is for this start, and you are asked again next time.</source>
            <translation>现在将该文件移到数据文件夹吗？如果不移动，本次将在原位置使用该文件，下次启动时会再次询问。</translation>
        </message>
        <message>
            <source>The database %1 is damaged, so the program cannot use it.</source>
            <translation>数据库%1已损坏，程序无法使用。</translation>
        </message>
        <message>
            <source>The newest good backup is %1.</source>
            <translation>最新的完好备份是%1。</translation>
        </message>
        <message>
            <source>Restore this backup? What was stored after it was made is not in it. The damaged file is kept in its folder under a name ending in &quot;.damaged&quot; and the date; it is not deleted.</source>
            <translation>要恢复此备份吗？备份之后存储的内容不在其中。损坏的文件保留在原文件夹中，文件名末尾加上“.damaged”和日期，不会删除。</translation>
        </message>
        <message>
            <source>The database %1 is damaged, and there is no good backup of it to restore. The file was not changed.</source>
            <translation>数据库%1已损坏，且没有可恢复的完好备份。文件未作更改。</translation>
        </message>
        <message>
            <source>Keep a copy of the file and ask whoever looks after this computer to recover it (the sqlite3 tool&apos;s .recover command reads what is left).</source>
            <translation>请保留该文件的副本，并请本计算机的管理员进行修复（sqlite3工具的.recover命令可读取剩余内容）。</translation>
        </message>
        <message>
            <source>The backup was restored. The damaged file is kept as %1.</source>
            <translation>备份已恢复。损坏的文件保存为%1。</translation>
        </message>
        <message>
            <source>The file could not be moved, so it is used where it is.</source>
            <translation>无法移动该文件，因此在原位置使用。</translation>
        </message>
        <message>
            <source>This clinic server is the database chosen in Preferences. To open this computer&apos;s database instead, start the program with --database &quot;%1&quot;.</source>
            <translation>此诊所服务器是在设置中选择的数据库。如要改为打开本机数据库，请使用 --database &quot;%1&quot; 启动程序。</translation>
        </message>
    </context>
    <context>
        <name>TvmUserListForm</name>
        <message>
            <source>Delete the patient %1 with %2 and %3?</source>
            <translation>要删除患者%1及其%2和%3吗？</translation>
        </message>
        <message numerus="yes">
            <source>%n meter(s)</source>
            <translation>
                <numerusform>%n台血糖仪</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%n reading(s)</source>
            <translation>
                <numerusform>%n个测量值</numerusform>
            </translation>
        </message>
        <message>
            <source>A backup of the database is made first and kept in the folder &quot;backups&quot; beside it; Preferences &gt; Backups restores it.</source>
            <translation>删除前会先制作数据库备份，保存在其旁边的“backups”文件夹中；可在“设置 &gt; 备份”中恢复。</translation>
        </message>
    </context>
    <context>
        <name>TvExcelExport</name>
        <message>
            <source>Patients</source>
            <translation>患者</translation>
        </message>
    </context>
    <context>
        <name>TCommandLine</name>
        <message>
            <source>No command given.</source>
            <translation>未指定命令。</translation>
        </message>
        <message>
            <source>Unknown command: %1</source>
            <translation>未知命令：%1</translation>
        </message>
        <message>
            <source>The option --%1 does not belong to the command %2.</source>
            <translation>选项 --%1 不属于命令 %2。</translation>
        </message>
        <message>
            <source>Run veltra-dms-cli --help for the commands and options.</source>
            <translation>运行 veltra-dms-cli --help 查看命令和选项。</translation>
        </message>
        <message>
            <source>The command %1 needs %2.</source>
            <translation>命令 %1 需要%2。</translation>
        </message>
        <message>
            <source>Too many arguments for the command %1.</source>
            <translation>命令 %1 的参数过多。</translation>
        </message>
        <message>
            <source>%1 is not a date; dates are written YYYY-MM-DD.</source>
            <translation>%1 不是日期。日期格式为 YYYY-MM-DD。</translation>
        </message>
        <message>
            <source>--%1 takes a whole number from 1 to %2.</source>
            <translation>--%1 的值应为 1 到 %2 之间的整数。</translation>
        </message>
        <message>
            <source>There is no database at %1.</source>
            <translation>%1 处没有数据库。</translation>
        </message>
        <message>
            <source>the database file to copy</source>
            <translation>要复制的数据库文件</translation>
        </message>
        <message>
            <source>The database %1 already holds data: migrate copies a database file only into an empty database. Nothing was changed.</source>
            <translation>数据库 %1 中已有数据：migrate 只把数据库文件复制到空数据库中。未作任何更改。</translation>
        </message>
        <message>
            <source>Copied %1 patients, %2 meters and %3 readings into %4; the counts per patient and per meter and the checksum of the readings agree with the file.</source>
            <translation>已将 %1 位患者、%2 台血糖仪和 %3 个测量值复制到 %4；按患者和按血糖仪统计的测量值数量以及测量值的校验和均与文件一致。</translation>
        </message>
        <message>
            <source>A clinic&apos;s server: --database postgresql://HOST/DATABASE (a libpq address; the password
comes from ~/.pgpass, PGPASSFILE or a service file, never from the address).
  migrate FILE             copies the database file FILE into the empty database named by
                           --database and checks the copy (patients, meters and readings
                           counted, the readings&apos; checksum); refuses a database that holds
                           data</source>
            <translation>诊所服务器：--database postgresql://主机/数据库（libpq 地址；密码
取自 ~/.pgpass、PGPASSFILE 或服务文件，绝不写在地址中）。
  migrate 文件             把数据库文件复制到 --database 指定的空数据库中，
                           并核对副本（统计患者、血糖仪和测量值数量，
                           计算测量值的校验和）；拒绝已有数据的数据库</translation>
        </message>
        <message>
            <source>Note: an older database is in the working folder (%1); this command uses the data folder&apos;s. Start the window once to move it there.</source>
            <translation>注意：工作文件夹中有一个旧数据库（%1）；此命令使用数据文件夹中的数据库。启动一次窗口即可将其移到数据文件夹。</translation>
        </message>
        <message>
            <source>The database %1 is damaged. Run the window to restore its newest good backup, or use the command restore.</source>
            <translation>数据库 %1 已损坏。请运行窗口恢复最新的完好备份，或使用 restore 命令。</translation>
        </message>
        <message>
            <source>The database is locked with a password. Give it with --password-file FILE (a file only you may read) or run the command on a terminal.</source>
            <translation>数据库已用密码锁定。请用 --password-file FILE（只有您本人可读的文件）提供密码，或在终端上运行命令。</translation>
        </message>
        <message>
            <source>The password is not correct.</source>
            <translation>密码不正确。</translation>
        </message>
        <message>
            <source>The password file %1 cannot be read.</source>
            <translation>无法读取密码文件 %1。</translation>
        </message>
        <message>
            <source>The password file %1 may be read by others. Make it yours alone (chmod 600).</source>
            <translation>其他人可以读取密码文件 %1。请将其设为仅您本人可读（chmod 600）。</translation>
        </message>
        <message>
            <source>Password: </source>
            <translation>密码：</translation>
        </message>
        <message>
            <source>No patient matches %1.</source>
            <translation>没有与 %1 匹配的患者。</translation>
        </message>
        <message>
            <source>More than one patient matches %1; give the ID or more of the name:</source>
            <translation>有多位患者与 %1 匹配；请提供 ID 或更完整的姓名：</translation>
        </message>
        <message>
            <source>Give either --days or --from and --to.</source>
            <translation>请指定 --days，或指定 --from 和 --to。</translation>
        </message>
        <message>
            <source>The period ends before it begins.</source>
            <translation>时间段的结束早于开始。</translation>
        </message>
        <message>
            <source>The database %1 is sound.</source>
            <translation>数据库 %1 完好。</translation>
        </message>
        <message>
            <source>The database %1 is damaged:</source>
            <translation>数据库 %1 已损坏：</translation>
        </message>
        <message>
            <source>Meters: %1</source>
            <translation>血糖仪：%1</translation>
        </message>
        <message>
            <source>Readings: %1 (%2 ~ %3)</source>
            <translation>测量值：%1（%2 ~ %3）</translation>
        </message>
        <message>
            <source>a patient</source>
            <translation>一位患者</translation>
        </message>
        <message>
            <source>%1 (ID %2), %3 ~ %4, %5</source>
            <translation>%1（ID %2），%3 ~ %4，%5</translation>
        </message>
        <message>
            <source>Mean %1, SD %2, CV %3</source>
            <translation>平均值 %1，标准差 %2，CV %3</translation>
        </message>
        <message>
            <source>The command %1 needs --out FILE.</source>
            <translation>命令 %1 需要 --out FILE。</translation>
        </message>
        <message>
            <source>The file %1 must end in .%2.</source>
            <translation>文件 %1 的扩展名必须是 .%2 之一。</translation>
        </message>
        <message>
            <source>Unknown language %1; the languages are ko, en, zh_CN, fi, sv and it.</source>
            <translation>未知语言 %1；可用语言为 ko、en、zh_CN、fi、sv 和 it。</translation>
        </message>
        <message>
            <source>The report could not be written to %1.</source>
            <translation>无法将报告写入 %1。</translation>
        </message>
        <message>
            <source>a patient or --all</source>
            <translation>一位患者或 --all</translation>
        </message>
        <message>
            <source>The export of all patients holds every reading; it takes no period.</source>
            <translation>所有患者的导出包含全部测量值，不能指定时间段。</translation>
        </message>
        <message>
            <source>The export of all patients is a spreadsheet (.xls).</source>
            <translation>所有患者的导出为电子表格（.xls）。</translation>
        </message>
        <message numerus="yes">
            <source>%1: %n readings</source>
            <translation>
                <numerusform>%1：%n 个测量值</numerusform>
            </translation>
        </message>
        <message>
            <source>the backup file</source>
            <translation>备份文件</translation>
        </message>
        <message>
            <source>The backup %1 cannot be read.</source>
            <translation>无法读取备份 %1。</translation>
        </message>
        <message>
            <source>The backup %1 is damaged; the database was not changed.</source>
            <translation>备份 %1 已损坏；数据库未更改。</translation>
        </message>
        <message>
            <source>Restored. The content before the restore is kept in %1.</source>
            <translation>已恢复。恢复前的内容保存在 %1 中。</translation>
        </message>
        <message>
            <source>The program&apos;s window is running and downloads the meter itself. Close it, or download in the window.</source>
            <translation>程序窗口正在运行，并会自行下载血糖仪的数据。请关闭窗口，或在窗口中下载。</translation>
        </message>
        <message>
            <source>Downloading: %1 of %2 readings</source>
            <translation>正在下载：%1/%2 个测量值</translation>
        </message>
        <message>
            <source>The meter belongs to no patient. Nothing was stored; name the patient with --patient PATIENT.</source>
            <translation>该血糖仪不属于任何患者，未保存任何数据。请用 --patient PATIENT 指定患者。</translation>
        </message>
        <message>
            <source>The download could not be filed under the patient.</source>
            <translation>无法将下载的数据保存到该患者名下。</translation>
        </message>
        <message>
            <source>The meter went away before the end of its download. Nothing was stored; plug it in again.</source>
            <translation>下载结束前血糖仪已断开，未保存任何数据。请重新连接。</translation>
        </message>
        <message>
            <source>The meter has no identity yet. Download it once in the window, which gives it one.</source>
            <translation>该血糖仪尚无 ID。请在窗口中下载一次，窗口会为其指定 ID。</translation>
        </message>
        <message numerus="yes">
            <source>No meter came within %n seconds.</source>
            <translation>
                <numerusform>%n 秒内没有血糖仪连接。</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%n new readings stored for %1 (ID %2); the patient has %3 readings.</source>
            <translation>
                <numerusform>已为 %1（ID %2）保存 %n 个新测量值；该患者共有 %3 个测量值。</numerusform>
            </translation>
        </message>
        <message>
            <source>The database is busy in another program and did not become free in time. Try again when that program has finished.</source>
            <translation>其他程序正在使用数据库，且未能及时释放。请在该程序完成后重试。</translation>
        </message>
        <message>
            <source>The database cannot be written: the file or its folder is read-only.</source>
            <translation>无法写入数据库：文件或其文件夹为只读。</translation>
        </message>
        <message>
            <source>The database could not be used. Nothing was changed.</source>
            <translation>无法使用数据库。未做任何更改。</translation>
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
            <translation>用法：veltra-dms-cli 命令 [参数] [选项]

命令：
  list                     患者及其血糖仪、测量值数量、第一个和最后一个测量值
  show PATIENT             患者的测量值、统计数据和各范围的数值
       [--from DATE --to DATE | --days N]
  download [--wait SECONDS] [--patient PATIENT]
                           等待连接线或 NFC 读卡器上的血糖仪（默认 30 秒），下载新的
                           测量值并保存到其患者名下；不属于任何患者的血糖仪保存到
                           --patient 指定的患者（无匹配时以该名称新建患者）
  report PATIENT --out FILE.pdf|FILE.jpg [--from DATE --to DATE | --days N]
       [--language ko|en|zh_CN|fi|sv|it] [--insight] [--note TEXT]
                           与报告对话框相同的报告页面；未指定时间段时使用图表页面的
                           天数，截至最新测量值
  export PATIENT|--all --out FILE.csv|FILE.xls [--from DATE --to DATE]
                           与导出对话框相同的文件（所有患者：仅 .xls）
  backup [--out FILE]      数据库备份（不带 --out 时保存在备份文件夹中）
  restore FILE             先将当前内容保存为备份，再将备份的内容放入数据库
  check                    数据库文件的快速检查

PATIENT 是 ID，或只与一位患者匹配的姓名（或其一部分）。
日期格式为 YYYY-MM-DD；--days N 表示截至今天的 N 天。

所有命令的选项：
  --database FILE          数据库文件或诊所服务器地址（默认：设置中选择的服务器，
                           否则为程序数据文件夹中的 db.s3db）
  --password-file FILE     锁定数据库的密码所在的文件，只有您本人可读（模式 0600）；
                           不指定时在终端上询问密码
  --json                   以使用英文键的 JSON 格式回答
  --help, --version

退出代码：
  0  完成
  1  无法读取或写入命令行中指定的文件
  2  未知命令或选项，参数缺失或格式错误
  3  没有匹配的患者，或匹配多位患者
  4  数据库已锁定：没有密码、密码错误，或密码文件他人可读
  5  无法使用数据库（不存在、其他程序正在使用、只读）
  6  等待时间内没有血糖仪连接
  7  血糖仪不属于任何患者且未指定患者（未保存），或尚无 ID
  8  程序窗口正在运行，由窗口自行下载血糖仪的数据
  9  数据库或要恢复的备份已损坏
  10 下载结束前血糖仪已断开（未保存）</translation>
        </message>
    </context>
</TS>
