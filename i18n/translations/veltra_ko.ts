<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko_KR" sourcelanguage="en_US">
    <context>
        <name>TvMain</name>
        <message>
            <source>Update</source>
            <translation>업데이트</translation>
        </message>
        <message>
            <source>Preferences</source>
            <translation>환경설정</translation>
        </message>
        <message>
            <source>About</source>
            <translation>정보</translation>
        </message>
        <message>
            <source>Time Sync</source>
            <translation>시간 동기화</translation>
        </message>
        <message>
            <source>Please press the power button, after checking the power of glucose meter is turned off.</source>
            <translation>혈당측정기의 전원이 꺼져 있는지 확인한 후 전원 버튼을 눌러 주세요.</translation>
        </message>
    </context>
    <context>
        <name>TGlucoseEvent</name>
        <message>
            <source>Pre-meal</source>
            <translation>식전</translation>
        </message>
        <message>
            <source>Post-meal</source>
            <translation>식후</translation>
        </message>
    </context>
</TS>
