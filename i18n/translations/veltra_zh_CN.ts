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
        <name>TvGlucoseAnalysisPlaceholder</name>
        <message>
            <source>Statistics</source>
            <translation>统计</translation>
        </message>
    </context>
</TS>
