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
        <message>
            <source>Login to Veltra DMS</source>
            <translation>Veltra DMS 로그인</translation>
        </message>
        <message>
            <source>Password:</source>
            <translation>비밀번호:</translation>
        </message>
        <message>
            <source>The stored password cannot be read, so the program cannot be unlocked.</source>
            <translation>저장된 비밀번호를 읽을 수 없어 프로그램 잠금을 해제할 수 없습니다.</translation>
        </message>
        <message>
            <source>The program cannot start because its database cannot be used. The file was not changed.</source>
            <translation>데이터베이스를 사용할 수 없어 프로그램을 시작할 수 없습니다. 파일은 변경되지 않았습니다.</translation>
        </message>
        <message>
            <source>Some settings could not be read; their defaults are used until they are changed.</source>
            <translation>일부 설정을 읽을 수 없어 변경될 때까지 기본값을 사용합니다.</translation>
        </message>
        <message>
            <source>The blood glucose meter could not be read. Lift it off the NFC reader and lay it down again.</source>
            <translation>혈당측정기를 읽을 수 없습니다. NFC 리더기에서 들어 올린 다음 다시 올려 놓으십시오.</translation>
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
    <context>
        <name>Ti18n</name>
        <message>
            <source>Hypo</source>
            <translation>저혈당</translation>
        </message>
        <message>
            <source>Hyper</source>
            <translation>고혈당</translation>
        </message>
        <message>
            <source>Glucose</source>
            <translation>혈당</translation>
        </message>
        <message>
            <source>Last update</source>
            <translation>최근 업데이트</translation>
        </message>
        <message>
            <source>Other</source>
            <translation>기타</translation>
        </message>
        <message>
            <source>Target</source>
            <translation>목표</translation>
        </message>
        <message>
            <source>Gender</source>
            <translation>성별</translation>
        </message>
        <message>
            <source>Female</source>
            <translation>여성</translation>
        </message>
        <message>
            <source>Male</source>
            <translation>남성</translation>
        </message>
        <message>
            <source>Type1</source>
            <translation>1형</translation>
        </message>
        <message>
            <source>Type2</source>
            <translation>2형</translation>
        </message>
        <message>
            <source>Total</source>
            <translation>전체</translation>
        </message>
        <message>
            <source>Graph</source>
            <translation>그래프</translation>
        </message>
    </context>
    <context>
        <name>TDB</name>
        <message>
            <source>The setting could not be saved to the database, so the previous setting is kept.</source>
            <translation>설정을 데이터베이스에 저장할 수 없어 이전 설정을 유지합니다.</translation>
        </message>
    </context>
    <context>
        <name>TExportFile</name>
        <message>
            <source>The folder %1 could not be created.</source>
            <translation>%1 폴더를 만들 수 없습니다.</translation>
        </message>
        <message>
            <source>The file %1 could not be written: %2</source>
            <translation>%1 파일을 쓸 수 없습니다: %2</translation>
        </message>
    </context>
</TS>
