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
            <translation>혈당측정기의 전원이 꺼져 있는지 확인한 후 전원 버튼을 누르십시오.</translation>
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
        <message>
            <source>Close the other program, then download the meter again.</source>
            <translation>다른 프로그램을 닫은 후 혈당측정기에서 다시 다운로드하십시오.</translation>
        </message>
        <message>
            <source>The readings of this download could not be stored because the database file cannot be written (it is read-only).</source>
            <translation>데이터베이스 파일에 쓸 수 없으므로(읽기 전용) 이번 다운로드의 측정값을 저장할 수 없습니다.</translation>
        </message>
        <message>
            <source>Make the database file writable (ask whoever looks after this computer), then download the meter again.</source>
            <translation>데이터베이스 파일을 쓰기 가능하게 설정한 후(이 컴퓨터의 관리자에게 문의하십시오) 혈당측정기에서 다시 다운로드하십시오.</translation>
        </message>
        <message>
            <source>The readings of this download could not be stored because the database lists this meter for more than one patient, so it is not clear whose readings they are.</source>
            <translation>데이터베이스에 이 혈당측정기가 두 명 이상의 환자에게 등록되어 있어 누구의 측정값인지 알 수 없으므로 이번 다운로드의 측정값을 저장할 수 없습니다.</translation>
        </message>
        <message>
            <source>Have the meter removed from the patient it does not belong to (ask whoever looks after the database), then download the meter again.</source>
            <translation>이 혈당측정기의 주인이 아닌 환자에게서 혈당측정기 등록을 삭제하도록 데이터베이스 관리자에게 요청한 후 혈당측정기에서 다시 다운로드하십시오.</translation>
        </message>
        <message>
            <source>The readings of this download could not be stored because the database reported an error.</source>
            <translation>데이터베이스에서 오류가 발생하여 이번 다운로드의 측정값을 저장할 수 없습니다.</translation>
        </message>
        <message>
            <source>Check that the disk has free space and the database file is in place, then download the meter again.</source>
            <translation>디스크에 여유 공간이 있는지, 데이터베이스 파일이 제자리에 있는지 확인한 후 혈당측정기에서 다시 다운로드하십시오.</translation>
        </message>
        <message>
            <source>They are still on the meter, and nothing of this download was stored.</source>
            <translation>측정값은 혈당측정기에 그대로 남아 있으며, 이번 다운로드의 측정값은 하나도 저장되지 않았습니다.</translation>
        </message>
        <message>
            <source>The meter&apos;s clock looks wrong: a reading of this download is dated %1, which cannot be right. The readings were stored with the dates the meter gave them.</source>
            <translation>혈당측정기의 시계가 잘못된 것 같습니다. 이번 다운로드의 측정값 중 하나의 날짜가 %1(으)로 되어 있으며, 이는 올바른 날짜일 수 없습니다. 측정값은 혈당측정기가 제공한 날짜로 저장되었습니다.</translation>
        </message>
        <message>
            <source>Set the meter&apos;s clock to this computer&apos;s time now (Time Sync)?</source>
            <translation>혈당측정기의 시계를 지금 이 컴퓨터의 시간으로 맞추시겠습니까(시간 동기화)?</translation>
        </message>
        <message>
            <source>Readings not stored</source>
            <translation>측정값이 저장되지 않음</translation>
        </message>
        <message>
            <source>Meter clock</source>
            <translation>혈당측정기 시계</translation>
        </message>
        <message>
            <source>Meter cable</source>
            <translation>혈당측정기 케이블</translation>
        </message>
        <message>
            <source>The serial port of the meter cable cannot be opened: this user account has no permission to use it.

Install the program&apos;s package, whose device rule lets the logged-in user use the meter cable, then unplug the cable and plug it in again. Or ask the administrator to add this account to the dialout group, then log in again.</source>
            <translation>혈당측정기 케이블의 직렬 포트를 열 수 없습니다. 이 사용자 계정에는 포트 사용 권한이 없습니다.

로그인한 사용자가 혈당측정기 케이블을 사용할 수 있게 하는 장치 규칙이 포함된 프로그램 패키지를 설치한 다음 케이블을 뽑았다가 다시 꽂으십시오. 또는 관리자에게 이 계정을 dialout 그룹에 추가해 달라고 요청한 다음 다시 로그인하십시오.</translation>
        </message>
        <message>
            <source>The program is locked with a password, but the stored password cannot be read, so no password can unlock it.</source>
            <translation>프로그램이 비밀번호로 잠겨 있지만 저장된 비밀번호를 읽을 수 없으므로 어떤 비밀번호로도 잠금을 해제할 수 없습니다.</translation>
        </message>
        <message>
            <source>This happens when the settings file that holds the key of the stored password (%1) was deleted or replaced, when the program runs under another user account, or when the stored password was damaged.</source>
            <translation>저장된 비밀번호의 키가 들어 있는 설정 파일(%1)이 삭제되었거나 바뀐 경우, 프로그램을 다른 사용자 계정으로 실행한 경우, 또는 저장된 비밀번호가 손상된 경우에 이런 일이 발생합니다.</translation>
        </message>
        <message>
            <source>The readings are not lost. Whoever owns the database file %1 can remove the lock as the README of the program describes under &quot;Removing the password lock&quot;, then start the program and set a new password in Preferences.</source>
            <translation>측정값은 손실되지 않았습니다. 데이터베이스 파일 %1의 소유자가 프로그램 README의 &quot;Removing the password lock&quot; 항목에 설명된 대로 잠금을 해제할 수 있습니다. 그런 다음 프로그램을 시작하고 환경설정에서 새 비밀번호를 설정하십시오.</translation>
        </message>
        <message>
            <source>The readings of this download could not be stored because another program is using the database.</source>
            <translation>다른 프로그램이 데이터베이스를 사용 중이므로 이번 다운로드의 측정값을 저장할 수 없습니다.</translation>
        </message>
        <message>
            <source>Veltra DMS is already running and is busy (a transfer with a meter, or an open dialog), so it was not closed. Its window has been brought to the front.</source>
            <translation>Veltra DMS가 이미 실행 중이며 작업 중(혈당측정기와 데이터 전송 중이거나 대화 상자가 열려 있음)이므로 종료하지 않았습니다. 실행 중인 창을 앞으로 가져왔습니다.</translation>
        </message>
        <message>
            <source>Home page</source>
            <translation>홈페이지</translation>
        </message>
        <message>
            <source>Opens the Orvane home page in the web browser.</source>
            <translation>웹 브라우저에서 Orvane 홈페이지를 엽니다.</translation>
        </message>
        <message>
            <source>Video guides</source>
            <translation>동영상 안내</translation>
        </message>
        <message>
            <source>Opens the video guides of Veltra DMS in the web browser.</source>
            <translation>웹 브라우저에서 Veltra DMS 동영상 안내를 엽니다.</translation>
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
            <translation>최종 업데이트</translation>
        </message>
        <message>
            <source>Other</source>
            <comment>meal marker</comment>
            <translation>기타</translation>
        </message>
        <message>
            <source>Other</source>
            <comment>diabetes type</comment>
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
            <translation>제1형</translation>
        </message>
        <message>
            <source>Type2</source>
            <translation>제2형</translation>
        </message>
        <message>
            <source>Total</source>
            <comment>statistics row</comment>
            <translation>전체</translation>
        </message>
        <message>
            <source>Total</source>
            <comment>whole period</comment>
            <translation>전체 기간</translation>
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
    <context>
        <name>TvmGlucose</name>
        <message>
            <source>Unknown</source>
            <translation>알 수 없음</translation>
        </message>
    </context>
    <context>
        <name>TvGlucoseLogbook</name>
        <message>
            <source>DATE</source>
            <translation>날짜</translation>
        </message>
        <message>
            <source>TIME</source>
            <translation>시간</translation>
        </message>
        <message>
            <source>Event</source>
            <translation>식사 표시</translation>
        </message>
        <message>
            <source>Value</source>
            <translation>측정값</translation>
        </message>
        <message>
            <source>Date</source>
            <translation>날짜</translation>
        </message>
        <message>
            <source>Time</source>
            <translation>시간</translation>
        </message>
        <message>
            <source>Glucose</source>
            <translation>혈당</translation>
        </message>
        <message>
            <source>Logbook</source>
            <translation>기록지</translation>
        </message>
    </context>
    <context>
        <name>TvGlucoseChart</name>
        <message>
            <source>No data to view</source>
            <translation>표시할 데이터 없음</translation>
        </message>
        <message>
            <source>There is no data to display.</source>
            <translation>표시할 데이터가 없습니다.</translation>
        </message>
        <message>
            <source>Auto range</source>
            <translation>자동 범위</translation>
        </message>
        <message>
            <source>Tab view</source>
            <translation>탭 보기</translation>
        </message>
        <message>
            <source>Change the target range</source>
            <translation>목표 범위 변경</translation>
        </message>
        <message>
            <source>Glucose chart</source>
            <translation>혈당 차트</translation>
        </message>
        <message>
            <source>From %1 to %2: %3 readings, lowest %4, highest %5, average %6 %7; %8 below the target range, %9 above it.</source>
            <translation>%1 ~ %2: 측정값 %3개, 최저 %4, 최고 %5, 평균 %6 %7, 목표 범위 미만 %8개, 목표 범위 초과 %9개.</translation>
        </message>
    </context>
    <context>
        <name>TfrDateNavigator</name>
        <message>
            <source>Oldest page</source>
            <translation>가장 오래된 페이지</translation>
        </message>
        <message>
            <source>Older page</source>
            <translation>이전 페이지</translation>
        </message>
        <message>
            <source>Newer page</source>
            <translation>다음 페이지</translation>
        </message>
        <message>
            <source>Newest page</source>
            <translation>최신 페이지</translation>
        </message>
        <message>
            <source>Page</source>
            <translation>페이지</translation>
        </message>
        <message>
            <source>Shorter period</source>
            <translation>기간 줄이기</translation>
        </message>
        <message>
            <source>Longer period</source>
            <translation>기간 늘리기</translation>
        </message>
        <message>
            <source>Choose the number of days per page</source>
            <translation>페이지당 일수를 선택하십시오</translation>
        </message>
        <message>
            <source>Day</source>
            <translation>일</translation>
        </message>
    </context>
    <context>
        <name>TfmDateTalvexPeriodDlg</name>
        <message>
            <source>Period dialog</source>
            <translation>기간 설정</translation>
        </message>
        <message>
            <source>Period</source>
            <translation>기간</translation>
        </message>
        <message>
            <source>3 Day</source>
            <translation>3일</translation>
        </message>
        <message>
            <source>7 Day</source>
            <translation>7일</translation>
        </message>
        <message>
            <source>14 Day</source>
            <translation>14일</translation>
        </message>
        <message>
            <source>30 Day</source>
            <translation>30일</translation>
        </message>
        <message>
            <source>90 Day</source>
            <translation>90일</translation>
        </message>
        <message>
            <source>Custom :</source>
            <translation>사용자 지정:</translation>
        </message>
        <message>
            <source>Day</source>
            <translation>일</translation>
        </message>
        <message>
            <source>Ok</source>
            <translation>확인</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>취소</translation>
        </message>
        <message>
            <source>Days per page</source>
            <translation>페이지당 일수</translation>
        </message>
    </context>
    <context>
        <name>TfrDate</name>
        <message>
            <source>Year</source>
            <translation>연도</translation>
        </message>
        <message>
            <source>Month</source>
            <translation>월</translation>
        </message>
        <message>
            <source>Day</source>
            <translation>일</translation>
        </message>
    </context>
    <context>
        <name>TvGlucoseTabView</name>
        <message>
            <source>Graph</source>
            <translation>그래프</translation>
        </message>
        <message>
            <source>Analysis Matrix</source>
            <translation>통계 표</translation>
        </message>
    </context>
    <context>
        <name>TvGlucoseAnalyser</name>
        <message>
            <source>Analysis period: </source>
            <translation>분석 기간: </translation>
        </message>
        <message>
            <source>Readings in the period</source>
            <translation>기간 내 측정값</translation>
        </message>
        <message>
            <source>Readings analysed</source>
            <translation>분석한 측정값</translation>
        </message>
        <message>
            <source>Control solution tests, left out of the analysis</source>
            <translation>분석에서 제외한 대조액 검사</translation>
        </message>
        <message>
            <source>Avg</source>
            <translation>평균</translation>
        </message>
        <message>
            <source>Min</source>
            <translation>최저</translation>
        </message>
        <message>
            <source>Max</source>
            <translation>최고</translation>
        </message>
        <message>
            <source>SD</source>
            <translation>표준편차</translation>
        </message>
        <message>
            <source>Count of measurement</source>
            <translation>측정 횟수</translation>
        </message>
        <message>
            <source>Hypo</source>
            <translation>저혈당</translation>
        </message>
        <message>
            <source>Other</source>
            <comment>in-range count</comment>
            <translation>목표</translation>
        </message>
        <message>
            <source>Hyper</source>
            <translation>고혈당</translation>
        </message>
        <message>
            <source>Count</source>
            <translation>합계</translation>
        </message>
        <message>
            <source>Statistics</source>
            <translation>통계</translation>
        </message>
    </context>
    <context>
        <name>TfrDeviceList</name>
        <message>
            <source>Product</source>
            <translation>제품</translation>
        </message>
        <message>
            <source>Serial no</source>
            <translation>일련번호</translation>
        </message>
        <message>
            <source>New</source>
            <translation>신규</translation>
        </message>
        <message>
            <source>Device list</source>
            <translation>혈당측정기 목록</translation>
        </message>
    </context>
    <context>
        <name>TvAboutDlg</name>
        <message>
            <source>About</source>
            <translation>정보</translation>
        </message>
        <message>
            <source>This program is provided by Orvane, Inc.</source>
            <translation>이 프로그램은 Orvane, Inc.에서 제공합니다.</translation>
        </message>
        <message>
            <source>Ok</source>
            <translation>확인</translation>
        </message>
    </context>
    <context>
        <name>TvSimpleUserEditDlg</name>
        <message>
            <source>First name</source>
            <translation>이름</translation>
        </message>
        <message>
            <source>Last name</source>
            <translation>성</translation>
        </message>
        <message>
            <source>Target glucose</source>
            <translation>목표 혈당</translation>
        </message>
        <message>
            <source>Device list</source>
            <translation>혈당측정기 목록</translation>
        </message>
        <message>
            <source>Ok</source>
            <translation>확인</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>취소</translation>
        </message>
        <message>
            <source>User Information</source>
            <translation>환자 정보</translation>
        </message>
        <message>
            <source>Hypo</source>
            <translation>저혈당</translation>
        </message>
        <message>
            <source>Hyper</source>
            <translation>고혈당</translation>
        </message>
    </context>
    <context>
        <name>TvUserEdigDlg</name>
        <message>
            <source>First name</source>
            <translation>이름</translation>
        </message>
        <message>
            <source>Last name</source>
            <translation>성</translation>
        </message>
        <message>
            <source>Ok</source>
            <translation>확인</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>취소</translation>
        </message>
        <message>
            <source>e-mail</source>
            <translation>이메일</translation>
        </message>
        <message>
            <source>Gender</source>
            <translation>성별</translation>
        </message>
        <message>
            <source>Birthdate</source>
            <translation>생년월일</translation>
        </message>
        <message>
            <source>Height</source>
            <translation>키</translation>
        </message>
        <message>
            <source>Weight</source>
            <translation>체중</translation>
        </message>
        <message>
            <source>Diabetic type</source>
            <translation>당뇨 유형</translation>
        </message>
        <message>
            <source>Diabetic since</source>
            <translation>진단일</translation>
        </message>
        <message>
            <source>Target glucose</source>
            <translation>목표 혈당</translation>
        </message>
        <message>
            <source>Device list</source>
            <translation>혈당측정기 목록</translation>
        </message>
        <message>
            <source>Phone</source>
            <translation>전화번호</translation>
        </message>
        <message>
            <source>User Infomation</source>
            <translation>환자 정보</translation>
        </message>
        <message>
            <source>Hypo</source>
            <translation>저혈당</translation>
        </message>
        <message>
            <source>Hyper</source>
            <translation>고혈당</translation>
        </message>
        <message>
            <source>Height unit</source>
            <translation>키 단위</translation>
        </message>
        <message>
            <source>Weight unit</source>
            <translation>체중 단위</translation>
        </message>
    </context>
    <context>
        <name>TvUserInfo</name>
        <message>
            <source>e-mail</source>
            <translation>이메일</translation>
        </message>
        <message>
            <source>Gender</source>
            <translation>성별</translation>
        </message>
        <message>
            <source>Birthdate</source>
            <translation>생년월일</translation>
        </message>
        <message>
            <source>Height</source>
            <translation>키</translation>
        </message>
        <message>
            <source>Weight</source>
            <translation>체중</translation>
        </message>
        <message>
            <source>Diabetic type</source>
            <translation>당뇨 유형</translation>
        </message>
        <message>
            <source>Diabetic since</source>
            <translation>진단일</translation>
        </message>
        <message>
            <source>Target glucose</source>
            <translation>목표 혈당</translation>
        </message>
        <message>
            <source>Device list</source>
            <translation>혈당측정기 목록</translation>
        </message>
        <message>
            <source>Last updated -</source>
            <translation>최종 업데이트 -</translation>
        </message>
    </context>
    <context>
        <name>TvUserEditDlgBase</name>
        <message>
            <source>The patient could not be saved because another program is using the database. Close the other program, then press Ok again.</source>
            <translation>다른 프로그램이 데이터베이스를 사용 중이므로 환자 정보를 저장할 수 없습니다. 다른 프로그램을 닫은 후 확인을 다시 누르십시오.</translation>
        </message>
        <message>
            <source>The patient could not be saved because the database file cannot be written (it is read-only).</source>
            <translation>데이터베이스 파일에 쓸 수 없으므로(읽기 전용) 환자 정보를 저장할 수 없습니다.</translation>
        </message>
        <message>
            <source>The patient could not be saved because the database reported an error.</source>
            <translation>데이터베이스에서 오류가 발생하여 환자 정보를 저장할 수 없습니다.</translation>
        </message>
        <message>
            <source>Nothing of this change was stored.</source>
            <translation>이번 변경 내용은 전혀 저장되지 않았습니다.</translation>
        </message>
        <message>
            <source>The birth date does not exist. Choose another day.</source>
            <translation>존재하지 않는 생년월일입니다. 다른 날짜를 선택하십시오.</translation>
        </message>
        <message>
            <source>The diagnosis date does not exist. Choose another day.</source>
            <translation>존재하지 않는 진단일입니다. 다른 날짜를 선택하십시오.</translation>
        </message>
        <message>
            <source>Enter both bounds of the target range as numbers in %1.</source>
            <translation>목표 범위의 하한과 상한을 모두 %1 단위의 숫자로 입력하십시오.</translation>
        </message>
        <message>
            <source>Patient not saved</source>
            <translation>환자 정보 저장 실패</translation>
        </message>
        <message>
            <source>Required: the patient is saved with both names.</source>
            <translation>필수 항목: 이름과 성을 모두 입력해야 환자가 저장됩니다.</translation>
        </message>
    </context>
    <context>
        <name>TvUserGlucose</name>
        <message>
            <source>Reading the patient&apos;s readings…</source>
            <translation>환자의 측정값을 읽는 중입니다…</translation>
        </message>
        <message>
            <source>Create New User</source>
            <translation>새 환자 만들기</translation>
        </message>
        <message>
            <source>Create new user to add the data.</source>
            <translation>새 환자를 만들어 데이터를 추가합니다.</translation>
        </message>
        <message>
            <source>Add to existing user</source>
            <translation>기존 환자에 추가</translation>
        </message>
        <message>
            <source>Add data to an existing user.</source>
            <translation>기존 환자에 데이터를 추가합니다.</translation>
        </message>
        <message>
            <source>Print current data set as a Report.</source>
            <translation>현재 데이터를 보고서로 인쇄합니다.</translation>
        </message>
        <message>
            <source>Export Logbook as a Excel file format.</source>
            <translation>기록지를 Excel 파일 형식으로 내보냅니다.</translation>
        </message>
        <message>
            <source>Export Logbook as a CSV file format.</source>
            <translation>기록지를 CSV 파일 형식으로 내보냅니다.</translation>
        </message>
        <message>
            <source>Delete current data.</source>
            <translation>현재 데이터를 삭제합니다.</translation>
        </message>
        <message>
            <source>Returned to User List</source>
            <translation>환자 목록으로 돌아가기</translation>
        </message>
        <message>
            <source>There are unsaved changes on this logbook. Continue?</source>
            <translation>이 기록지에 저장되지 않은 변경 사항이 있습니다. 계속하시겠습니까?</translation>
        </message>
        <message>
            <source>Logbook and chart</source>
            <translation>기록지 및 그래프</translation>
        </message>
        <message>
            <source>Ranges and profile</source>
            <translation>범위 및 프로필</translation>
        </message>
        <message>
            <source>Report</source>
            <translation>보고서</translation>
        </message>
        <message>
            <source>Export to Excel</source>
            <translation>Excel로 내보내기</translation>
        </message>
        <message>
            <source>Export to CSV</source>
            <translation>CSV로 내보내기</translation>
        </message>
        <message>
            <source>Discard these readings</source>
            <translation>이 측정값 버리기</translation>
        </message>
        <message>
            <source>Enter edits the patient&apos;s details.</source>
            <translation>Enter 키를 누르면 환자 정보를 편집합니다.</translation>
        </message>
    </context>
    <context>
        <name>TvUserListForm</name>
        <message>
            <source>Search User</source>
            <translation>환자 검색</translation>
        </message>
        <message>
            <source>Name</source>
            <translation>이름</translation>
        </message>
        <message>
            <source>Last Update</source>
            <translation>최종 업데이트</translation>
        </message>
        <message>
            <source>Sort by</source>
            <translation>정렬 기준</translation>
        </message>
        <message>
            <source>Patient details</source>
            <translation>환자 정보</translation>
        </message>
        <message>
            <source>Data Count</source>
            <translation>측정값 개수</translation>
        </message>
        <message>
            <source>Export all patients</source>
            <translation>전체 환자 내보내기</translation>
        </message>
        <message>
            <source>Saves the readings of all patients in one spreadsheet file (%1).</source>
            <translation>모든 환자의 측정값을 하나의 스프레드시트 파일로 저장합니다(%1).</translation>
        </message>
        <message>
            <source>Open</source>
            <translation>열기</translation>
        </message>
        <message>
            <source>Report</source>
            <translation>보고서</translation>
        </message>
        <message>
            <source>Edit</source>
            <translation>편집</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>삭제</translation>
        </message>
        <message>
            <source>Patients</source>
            <translation>환자</translation>
        </message>
        <message>
            <source>Press Space to choose the order of the list.</source>
            <translation>스페이스 키를 누르면 목록의 정렬 순서를 선택합니다.</translation>
        </message>
        <message>
            <source>Enter opens the patient&apos;s readings, F2 edits the patient, Delete deletes the patient.</source>
            <translation>Enter 키는 환자의 측정값을 열고, F2 키는 환자 정보를 편집하며, Delete 키는 환자를 삭제합니다.</translation>
        </message>
        <message>
            <source>Search</source>
            <translation>검색</translation>
        </message>
    </context>
    <context>
        <name>TvUserListSelectDlg</name>
        <message>
            <source>Search User</source>
            <translation>환자 검색</translation>
        </message>
        <message>
            <source>Name</source>
            <translation>이름</translation>
        </message>
        <message>
            <source>Last Update</source>
            <translation>최종 업데이트</translation>
        </message>
        <message>
            <source>Add to existing user</source>
            <translation>기존 환자에 추가</translation>
        </message>
        <message>
            <source>Ok</source>
            <translation>확인</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>취소</translation>
        </message>
        <message>
            <source>Birthdate</source>
            <translation>생년월일</translation>
        </message>
        <message>
            <source>Data Count</source>
            <translation>측정값 개수</translation>
        </message>
        <message>
            <source>Search</source>
            <translation>검색</translation>
        </message>
        <message>
            <source>Patients</source>
            <translation>환자</translation>
        </message>
    </context>
    <context>
        <name>TvGlucoseExportDlg</name>
        <message>
            <source>Export glucose data</source>
            <translation>혈당 데이터 내보내기</translation>
        </message>
        <message>
            <source>Output File</source>
            <translation>출력 파일</translation>
        </message>
        <message>
            <source>Save to File</source>
            <translation>파일로 저장</translation>
        </message>
        <message>
            <source>Send an Email</source>
            <translation>이메일 보내기</translation>
        </message>
        <message>
            <source>Data Selection</source>
            <translation>데이터 선택</translation>
        </message>
        <message>
            <source>Graph Period</source>
            <translation>그래프 기간</translation>
        </message>
        <message>
            <source>Complete Period</source>
            <translation>전체 기간</translation>
        </message>
        <message>
            <source>Output Format</source>
            <translation>출력 형식</translation>
        </message>
        <message>
            <source>Excel</source>
            <translation>Excel</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>확인</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>취소</translation>
        </message>
        <message>
            <source>Excel File Format(*.xls)</source>
            <translation>Excel 파일 형식(*.xls)</translation>
        </message>
        <message>
            <source>CSV File Format(*.csv)</source>
            <translation>CSV 파일 형식(*.csv)</translation>
        </message>
        <message>
            <source>Nothing was saved. Choose another folder or check that the disk or memory stick is present and has room, then try again.</source>
            <translation>저장된 것이 없습니다. 다른 폴더를 선택하거나 디스크 또는 USB 메모리가 연결되어 있고 공간이 충분한지 확인한 후 다시 시도하십시오.</translation>
        </message>
        <message>
            <source>The e-mail was not prepared.</source>
            <translation>이메일을 준비하지 못했습니다.</translation>
        </message>
        <message>
            <source>Custome Period</source>
            <translation>사용자 지정 기간</translation>
        </message>
        <message>
            <source>File name</source>
            <translation>파일 이름</translation>
        </message>
        <message>
            <source>Browse</source>
            <translation>찾아보기</translation>
        </message>
        <message>
            <source>Choose the file to save to</source>
            <translation>저장할 파일 선택</translation>
        </message>
        <message>
            <source>First day</source>
            <translation>첫날</translation>
        </message>
        <message>
            <source>Last day</source>
            <translation>마지막 날</translation>
        </message>
    </context>
    <context>
        <name>TvFileWorkCompleteDlg</name>
        <message>
            <source>Operation complete</source>
            <translation>작업 완료</translation>
        </message>
        <message>
            <source>Path:</source>
            <translation>경로:</translation>
        </message>
        <message>
            <source>Open</source>
            <translation>열기</translation>
        </message>
        <message>
            <source>Open Folder</source>
            <translation>폴더 열기</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>닫기</translation>
        </message>
    </context>
    <context>
        <name>TMailHandOff</name>
        <message>
            <source>No folder for the e-mail attachment could be made: %1</source>
            <translation>이메일 첨부 파일용 폴더를 만들 수 없습니다: %1</translation>
        </message>
        <message>
            <source>xdg-email is not installed.</source>
            <translation>xdg-email이 설치되어 있지 않습니다.</translation>
        </message>
        <message>
            <source>%1 could not be started.</source>
            <translation>%1을(를) 시작할 수 없습니다.</translation>
        </message>
        <message>
            <source>The e-mail could not be handed to the mail program: %1</source>
            <translation>이메일을 메일 프로그램에 전달할 수 없습니다: %1</translation>
        </message>
    </context>
    <context>
        <name>TvDeviceDownloadMgrDlg</name>
        <message>
            <source>Device Download Manager</source>
            <translation>혈당측정기 다운로드 관리자</translation>
        </message>
        <message>
            <source>The measurement data from connected devivce synchronizes to the application&apos;s database.  This process will take some time.</source>
            <translation>연결된 혈당측정기의 측정값을 프로그램 데이터베이스로 동기화합니다. 이 작업은 시간이 다소 걸릴 수 있습니다.</translation>
        </message>
        <message>
            <source>Status :</source>
            <translation>상태:</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>닫기</translation>
        </message>
        <message>
            <source>Downloading data from connected device...</source>
            <translation>연결된 혈당측정기에서 데이터를 다운로드하는 중입니다...</translation>
        </message>
        <message>
            <source>Download data synchronization to database...</source>
            <translation>다운로드한 데이터를 데이터베이스에 동기화하는 중입니다...</translation>
        </message>
        <message>
            <source>Synchronization finished.</source>
            <translation>동기화가 완료되었습니다.</translation>
        </message>
        <message>
            <source>Download failed: it ended before the meter had sent everything (cable pulled or meter switched off). Nothing was stored from this download. Plug the meter in again to download its readings.</source>
            <translation>다운로드 실패: 혈당측정기가 모든 측정값을 보내기 전에 다운로드가 끝났습니다(케이블 분리 또는 혈당측정기 전원 꺼짐). 이번 다운로드의 측정값은 하나도 저장되지 않았습니다. 혈당측정기를 다시 연결하여 측정값을 다운로드하십시오.</translation>
        </message>
    </context>
    <context>
        <name>TvDeviceWriteIDDlg</name>
        <message>
            <source>Data Load from the Glucose Meter.</source>
            <translation>혈당측정기 데이터 불러오기</translation>
        </message>
        <message>
            <source>Load complete of all data from the glucose meter</source>
            <translation>혈당측정기의 모든 데이터를 불러왔습니다</translation>
        </message>
        <message>
            <source>Please press power button of the glucose meter to give the Device-ID.</source>
            <translation>혈당측정기에 기기 ID를 부여하려면 혈당측정기의 전원 버튼을 누르십시오.</translation>
        </message>
        <message>
            <source>Operation completed successfully .If you want date and time correction, please press the power button</source>
            <translation>작업이 완료되었습니다. 날짜와 시간을 맞추려면 전원 버튼을 누르십시오.</translation>
        </message>
        <message>
            <source>Ok</source>
            <translation>확인</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>취소</translation>
        </message>
    </context>
    <context>
        <name>TvDeviceWriteDateDlg</name>
        <message>
            <source>Ok</source>
            <translation>확인</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>취소</translation>
        </message>
        <message>
            <source>Date and time synchronization</source>
            <translation>날짜 및 시간 동기화</translation>
        </message>
        <message>
            <source>Device date and time synchronization</source>
            <translation>혈당측정기 날짜 및 시간 동기화</translation>
        </message>
        <message>
            <source>Please press power button of the glucose meter for date and time correction</source>
            <translation>날짜와 시간을 맞추려면 혈당측정기의 전원 버튼을 누르십시오.</translation>
        </message>
    </context>
    <context>
        <name>TvPreferencesDlg</name>
        <message>
            <source>Preferences</source>
            <translation>환경설정</translation>
        </message>
        <message>
            <source>Glucose</source>
            <translation>혈당</translation>
        </message>
        <message>
            <source>Unit:</source>
            <translation>단위:</translation>
        </message>
        <message>
            <source>Hypo:</source>
            <translation>저혈당:</translation>
        </message>
        <message>
            <source>Hyper:</source>
            <translation>고혈당:</translation>
        </message>
        <message>
            <source>Invalid value</source>
            <translation>잘못된 값입니다</translation>
        </message>
        <message>
            <source>Localization</source>
            <translation>언어 및 형식</translation>
        </message>
        <message>
            <source>Language :</source>
            <translation>언어:</translation>
        </message>
        <message>
            <source>Date format:</source>
            <translation>날짜 형식:</translation>
        </message>
        <message>
            <source>Time format:</source>
            <translation>시간 형식:</translation>
        </message>
        <message>
            <source>Reset to default date/time format</source>
            <translation>기본 날짜/시간 형식으로 되돌리기</translation>
        </message>
        <message>
            <source>Account</source>
            <translation>계정</translation>
        </message>
        <message>
            <source>Option:</source>
            <translation>옵션:</translation>
        </message>
        <message>
            <source>Application lockout</source>
            <translation>프로그램 잠금</translation>
        </message>
        <message>
            <source>Password:</source>
            <translation>비밀번호:</translation>
        </message>
        <message>
            <source>Re-enter password:</source>
            <translation>비밀번호 확인:</translation>
        </message>
        <message>
            <source>Invalid password</source>
            <translation>잘못된 비밀번호입니다</translation>
        </message>
        <message>
            <source>Graph</source>
            <translation>그래프</translation>
        </message>
        <message>
            <source>Y-Axis:</source>
            <translation>Y축:</translation>
        </message>
        <message>
            <source>Auto Range</source>
            <translation>자동 범위</translation>
        </message>
        <message>
            <source>Layout:</source>
            <translation>레이아웃:</translation>
        </message>
        <message>
            <source>One page with every chart</source>
            <translation>모든 그래프를 한 페이지에 표시</translation>
        </message>
        <message>
            <source>Charts on tabs</source>
            <translation>그래프를 탭별로 표시</translation>
        </message>
        <message>
            <source>Ok</source>
            <translation>확인</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>취소</translation>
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
            <translation>프로그램을 시작할 때마다 비밀번호를 묻습니다. 비밀번호는 측정값을 암호화하지 않으므로 데이터베이스 파일을 열 수 있는 사람은 누구나 측정값을 읽을 수 있습니다. 비밀번호는 확인용 값으로만 저장되며 다시 읽을 수 있는 형태로는 저장되지 않습니다. 현재 비밀번호를 유지하려면 두 칸을 모두 비워 두십시오.</translation>
        </message>
        <message>
            <source>Backups...</source>
            <translation>백업...</translation>
        </message>
        <message>
            <source>Database</source>
            <translation>데이터베이스</translation>
        </message>
        <message>
            <source>Database:</source>
            <translation>데이터베이스:</translation>
        </message>
        <message>
            <source>This computer</source>
            <translation>이 컴퓨터</translation>
        </message>
        <message>
            <source>Clinic server</source>
            <translation>병원 서버</translation>
        </message>
        <message>
            <source>Server address:</source>
            <translation>서버 주소:</translation>
        </message>
        <message>
            <source>Test connection</source>
            <translation>연결 테스트</translation>
        </message>
        <message>
            <source>The program never keeps the server&apos;s password: it is read from ~/.pgpass, from the file PGPASSFILE names, or from a service file.</source>
            <translation>프로그램은 서버의 비밀번호를 보관하지 않습니다. 비밀번호는 ~/.pgpass, PGPASSFILE이 가리키는 파일 또는 서비스 파일에서 읽습니다.</translation>
        </message>
        <message>
            <source>A change applies the next time the program starts.</source>
            <translation>변경 사항은 프로그램을 다음에 시작할 때 적용됩니다.</translation>
        </message>
        <message>
            <source>Copy this computer&apos;s database to the server...</source>
            <translation>이 컴퓨터의 데이터베이스를 서버로 복사...</translation>
        </message>
        <message>
            <source>On the clinic server its login is the lock: the server decides who may open the database, so the program&apos;s own lock cannot be set here.</source>
            <translation>병원 서버에서는 서버 로그인이 잠금입니다. 데이터베이스를 열 수 있는 사람은 서버가 정하므로 여기서 프로그램 잠금을 설정할 수 없습니다.</translation>
        </message>
        <message>
            <source>The server address begins with postgresql://, for example postgresql://server/database?sslmode=verify-full.</source>
            <translation>서버 주소는 postgresql://로 시작합니다(예: postgresql://server/database?sslmode=verify-full).</translation>
        </message>
        <message>
            <source>Connecting to the clinic server...</source>
            <translation>병원 서버에 연결하는 중...</translation>
        </message>
        <message>
            <source>The clinic server cannot be used: %1</source>
            <translation>병원 서버를 사용할 수 없습니다: %1</translation>
        </message>
        <message>
            <source>The clinic server answers: the connection works.</source>
            <translation>병원 서버가 응답합니다. 연결이 정상입니다.</translation>
        </message>
        <message>
            <source>Copying this computer&apos;s database to the clinic server...</source>
            <translation>이 컴퓨터의 데이터베이스를 병원 서버로 복사하는 중...</translation>
        </message>
        <message>
            <source>Copied to the clinic server – patients: %1, blood glucose meters: %2, readings: %3. The readings per patient and per meter and their checksum agree with this computer&apos;s database, which is kept as it is.</source>
            <translation>병원 서버로 복사했습니다. 환자: %1, 혈당측정기: %2, 측정값: %3. 환자별·혈당측정기별 측정값 수와 체크섬이 이 컴퓨터의 데이터베이스와 일치하며, 이 컴퓨터의 데이터베이스는 그대로 유지됩니다.</translation>
        </message>
        <message>
            <source>Press OK to use the clinic server from the next start. Readings downloaded on this computer before then are not on the server.</source>
            <translation>다음 시작부터 병원 서버를 사용하려면 확인을 누르십시오. 그 전에 이 컴퓨터에서 다운로드한 측정값은 서버에 없습니다.</translation>
        </message>
        <message>
            <source>The database on the clinic server already holds data, so nothing was copied: this computer&apos;s database goes only into an empty one.</source>
            <translation>병원 서버의 데이터베이스에 이미 데이터가 있어 아무것도 복사하지 않았습니다. 이 컴퓨터의 데이터베이스는 빈 데이터베이스로만 복사할 수 있습니다.</translation>
        </message>
        <message>
            <source>This computer&apos;s database was not copied to the clinic server; nothing was kept there.</source>
            <translation>이 컴퓨터의 데이터베이스를 병원 서버로 복사하지 못했습니다. 서버에는 아무것도 남지 않았습니다.</translation>
        </message>
        <message>
            <source>Copied to the clinic server.</source>
            <translation>병원 서버로 복사했습니다.</translation>
        </message>
        <message>
            <source>Not copied.</source>
            <translation>복사하지 않았습니다.</translation>
        </message>
        <message>
            <source>Nothing was saved.</source>
            <translation>아무것도 저장하지 않았습니다.</translation>
        </message>
        <message>
            <source>The database choice could not be kept, so the next start opens the same database as this one.</source>
            <translation>데이터베이스 선택을 저장할 수 없어 다음 시작 때도 지금과 같은 데이터베이스를 엽니다.</translation>
        </message>
        <message>
            <source>This computer&apos;s database is opened from the next start.</source>
            <translation>다음 시작부터 이 컴퓨터의 데이터베이스를 엽니다.</translation>
        </message>
        <message>
            <source>The clinic server is opened from the next start.</source>
            <translation>다음 시작부터 병원 서버를 엽니다.</translation>
        </message>
        <message>
            <source>Open this computer&apos;s database now? The window closes and opens again on it.</source>
            <translation>지금 이 컴퓨터의 데이터베이스를 여시겠습니까? 창이 닫힌 뒤 이 데이터베이스로 다시 열립니다.</translation>
        </message>
        <message>
            <source>Open the clinic server now? The window closes and opens again on it.</source>
            <translation>지금 병원 서버를 여시겠습니까? 창이 닫힌 뒤 병원 서버로 다시 열립니다.</translation>
        </message>
    </context>
    <context>
        <name>TvGlucoseReportDlgChart</name>
        <message>
            <source>Meal analysis</source>
            <translation>식사 분석</translation>
        </message>
        <message>
            <source>Integrated Analysis</source>
            <translation>종합 분석</translation>
        </message>
        <message>
            <source>Hypo analysis</source>
            <translation>저혈당 분석</translation>
        </message>
        <message>
            <source>Hyper analysis</source>
            <translation>고혈당 분석</translation>
        </message>
        <message>
            <source>Name</source>
            <translation>이름</translation>
        </message>
        <message>
            <source>Birthdate</source>
            <translation>생년월일</translation>
        </message>
        <message>
            <source>Date of service</source>
            <translation>진료일</translation>
        </message>
        <message>
            <source>Glucose graph</source>
            <translation>혈당 그래프</translation>
        </message>
        <message>
            <source>Target</source>
            <comment>target range, heading of the legend</comment>
            <translation>목표 범위</translation>
        </message>
        <message>
            <source>Target</source>
            <comment>count of readings in the target range</comment>
            <translation>목표</translation>
        </message>
        <message>
            <source>Hypo</source>
            <translation>저혈당</translation>
        </message>
        <message>
            <source>Hyper</source>
            <translation>고혈당</translation>
        </message>
        <message>
            <source>Analysis matrix</source>
            <translation>분석표</translation>
        </message>
        <message>
            <source>Avg</source>
            <translation>평균</translation>
        </message>
        <message>
            <source>Min</source>
            <translation>최저</translation>
        </message>
        <message>
            <source>Max</source>
            <translation>최고</translation>
        </message>
        <message>
            <source>SD</source>
            <translation>표준편차</translation>
        </message>
        <message>
            <source>Measurement count</source>
            <translation>측정 횟수</translation>
        </message>
        <message>
            <source>Sum</source>
            <translation>합계</translation>
        </message>
        <message>
            <source>Note</source>
            <translation>메모</translation>
        </message>
        <message>
            <source>Orvane, Inc. | 2100 Lakeside Drive, Suite 300 | Bellevue, WA 98004 | USA</source>
            <translation>Orvane, Inc. | 2100 Lakeside Drive, Suite 300 | Bellevue, WA 98004 | USA</translation>
        </message>
        <message>
            <source>Device serial-no</source>
            <translation>혈당측정기 일련번호</translation>
        </message>
        <message>
            <source>Meal Analysis</source>
            <translation>식사 분석</translation>
        </message>
        <message>
            <source>Hypo Analysis</source>
            <translation>저혈당 분석</translation>
        </message>
        <message>
            <source>Hyper Analysis</source>
            <translation>고혈당 분석</translation>
        </message>
    </context>
    <context>
        <name>TvGlucoseReportNoteDlg</name>
        <message>
            <source>&lt;Note&gt;</source>
            <translation>&lt;메모&gt;</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>확인</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>취소</translation>
        </message>
    </context>
    <context>
        <name>TvGlucosePrintDlg</name>
        <message>
            <source>Print</source>
            <translation>인쇄</translation>
        </message>
        <message>
            <source>Report</source>
            <translation>보고서</translation>
        </message>
        <message>
            <source>Printer Properties</source>
            <translation>프린터 속성</translation>
        </message>
        <message>
            <source>Quality:</source>
            <translation>품질:</translation>
        </message>
        <message>
            <source>Embedded Font</source>
            <translation>글꼴 포함</translation>
        </message>
        <message>
            <source>Report Settings</source>
            <translation>보고서 설정</translation>
        </message>
        <message>
            <source>Edit Note</source>
            <translation>메모 편집</translation>
        </message>
        <message>
            <source>Header / Footer Settings</source>
            <translation>머리글 / 바닥글 설정</translation>
        </message>
        <message>
            <source>Preview Settings</source>
            <translation>미리 보기 설정</translation>
        </message>
        <message>
            <source>Page width</source>
            <translation>페이지 너비</translation>
        </message>
        <message>
            <source>Whole page</source>
            <translation>전체 페이지</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>닫기</translation>
        </message>
        <message>
            <source>Save as PDF</source>
            <translation>PDF로 저장</translation>
        </message>
        <message>
            <source>Save as JPG</source>
            <translation>JPG로 저장</translation>
        </message>
        <message>
            <source>Send e-mail (PDF)</source>
            <translation>이메일 보내기 (PDF)</translation>
        </message>
        <message>
            <source>Send e-mail (JPG)</source>
            <translation>이메일 보내기 (JPG)</translation>
        </message>
        <message>
            <source>No printer is installed.</source>
            <translation>설치된 프린터가 없습니다.</translation>
        </message>
        <message>
            <source>The report could not be printed on %1.</source>
            <translation>%1에서 보고서를 인쇄할 수 없습니다.</translation>
        </message>
        <message>
            <source>JPEG Image Format (*.jpg *.jpeg)</source>
            <translation>JPEG 이미지 형식 (*.jpg *.jpeg)</translation>
        </message>
        <message>
            <source>The report could not be written to %1.</source>
            <translation>보고서를 %1에 저장할 수 없습니다.</translation>
        </message>
        <message>
            <source>Done</source>
            <translation>완료되었습니다.</translation>
        </message>
        <message>
            <source>Copy:</source>
            <translation>매수:</translation>
        </message>
        <message>
            <source>PDF Docoument Format (*.pdf)</source>
            <translation>PDF 문서 형식 (*.pdf)</translation>
        </message>
        <message>
            <source>Adds a page with the readings in the glucose ranges, mean, SD and CV, and the daily profile.</source>
            <translation>혈당 범위별 측정값, 평균, 표준편차, 변동계수(CV) 및 일일 프로필을 담은 쪽을 추가합니다.</translation>
        </message>
        <message>
            <source>Page 2: ranges and daily profile</source>
            <translation>2쪽: 범위 및 일일 프로필</translation>
        </message>
        <message>
            <source>Prints the report (Ctrl+P).</source>
            <translation>보고서를 인쇄합니다(Ctrl+P).</translation>
        </message>
        <message>
            <source>Choose the printer</source>
            <translation>프린터 선택</translation>
        </message>
        <message>
            <source>Saves the report in the chosen form (Ctrl+S).</source>
            <translation>선택한 형식으로 보고서를 저장합니다(Ctrl+S).</translation>
        </message>
        <message>
            <source>Choose how to save</source>
            <translation>저장 방식 선택</translation>
        </message>
        <message>
            <source>Zoom</source>
            <translation>확대/축소</translation>
        </message>
        <message>
            <source>Report preview</source>
            <translation>보고서 미리 보기</translation>
        </message>
        <message>
            <source>The fonts are always embedded in the PDF file.</source>
            <translation>PDF 파일에는 글꼴이 항상 포함됩니다.</translation>
        </message>
    </context>
    <context>
        <name>TfrBgImg</name>
        <message>
            <source>Background</source>
            <translation>배경</translation>
        </message>
        <message>
            <source>My Photos</source>
            <translation>내 사진</translation>
        </message>
        <message>
            <source>Open</source>
            <translation>열기</translation>
        </message>
        <message>
            <source>Monochrome</source>
            <translation>단색</translation>
        </message>
        <message>
            <source>Sentence</source>
            <translation>문구</translation>
        </message>
        <message>
            <source>Display</source>
            <translation>표시</translation>
        </message>
        <message>
            <source>Bold</source>
            <translation>굵게</translation>
        </message>
        <message>
            <source>Italic</source>
            <translation>기울임꼴</translation>
        </message>
        <message>
            <source>Underline</source>
            <translation>밑줄</translation>
        </message>
        <message>
            <source>Align left</source>
            <translation>왼쪽 맞춤</translation>
        </message>
        <message>
            <source>Centre</source>
            <translation>가운데 맞춤</translation>
        </message>
        <message>
            <source>Align right</source>
            <translation>오른쪽 맞춤</translation>
        </message>
        <message>
            <source>Top</source>
            <translation>위쪽</translation>
        </message>
        <message>
            <source>Middle</source>
            <translation>가운데</translation>
        </message>
        <message>
            <source>Bottom</source>
            <translation>아래쪽</translation>
        </message>
        <message>
            <source>Reset Default</source>
            <translation>기본값으로 재설정</translation>
        </message>
        <message>
            <source>All (*.png *.jpg *.jpeg *.bmp)</source>
            <translation>모든 그림 (*.png *.jpg *.jpeg *.bmp)</translation>
        </message>
        <message>
            <source>Portable Network Graphics (*.png)</source>
            <translation>PNG 그림 (*.png)</translation>
        </message>
        <message>
            <source>JPEG Image File (*.jpg *.jpeg)</source>
            <translation>JPEG 그림 (*.jpg *.jpeg)</translation>
        </message>
        <message>
            <source>Bitmaps (*.bmp)</source>
            <translation>비트맵 (*.bmp)</translation>
        </message>
        <message>
            <source>The picture %1 could not be read. Choose a PNG, JPEG or BMP picture.</source>
            <translation>그림 %1을(를) 읽을 수 없습니다. PNG, JPEG 또는 BMP 그림을 선택하십시오.</translation>
        </message>
    </context>
    <context>
        <name>TvBgImgEditDlg</name>
        <message>
            <source>Header / Footer Edit</source>
            <translation>머리글 / 바닥글 편집</translation>
        </message>
        <message>
            <source>Header</source>
            <translation>머리글</translation>
        </message>
        <message>
            <source>Footer</source>
            <translation>바닥글</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>확인</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>취소</translation>
        </message>
    </context>
    <context>
        <name>TvmGlucoseInsight</name>
        <message>
            <source>Very low</source>
            <translation>매우 낮음</translation>
        </message>
        <message>
            <source>Low</source>
            <translation>낮음</translation>
        </message>
        <message>
            <source>In range</source>
            <translation>목표 범위 내</translation>
        </message>
        <message>
            <source>High</source>
            <translation>높음</translation>
        </message>
        <message>
            <source>Very high</source>
            <translation>매우 높음</translation>
        </message>
        <message>
            <source>Below range</source>
            <translation>목표 범위 미만</translation>
        </message>
        <message>
            <source>Above range</source>
            <translation>목표 범위 초과</translation>
        </message>
    </context>
    <context>
        <name>TReportPage</name>
        <message>
            <source>Glucose ranges and daily profile</source>
            <translation>혈당 범위 및 일일 프로필</translation>
        </message>
    </context>
    <context>
        <name>GlucoseInsightPaint</name>
        <message>
            <source>No readings in this period</source>
            <translation>이 기간에는 측정값이 없습니다</translation>
        </message>
        <message>
            <source>% of readings</source>
            <translation>측정값 비율(%)</translation>
        </message>
        <message>
            <source>Readings</source>
            <translation>측정값 수</translation>
        </message>
        <message>
            <source>Consensus goals</source>
            <translation>국제 합의 목표</translation>
        </message>
        <message>
            <source>Fingerstick readings: shares of readings, not time in range.</source>
            <translation>손가락 채혈 측정값의 비율이며 목표 범위 내 시간이 아닙니다.</translation>
        </message>
        <message>
            <source>stable</source>
            <translation>안정</translation>
        </message>
        <message>
            <source>unstable</source>
            <translation>불안정</translation>
        </message>
        <message>
            <source>Mean</source>
            <translation>평균</translation>
        </message>
        <message>
            <source>SD</source>
            <translation>표준편차</translation>
        </message>
        <message>
            <source>CV</source>
            <translation>변동계수(CV)</translation>
        </message>
        <message>
            <source>Readings per day</source>
            <translation>하루 측정값 수</translation>
        </message>
        <message>
            <source>Days with readings</source>
            <translation>측정값이 있는 날</translation>
        </message>
        <message>
            <source>%1 of %2</source>
            <translation>%2일 중 %1일</translation>
        </message>
        <message>
            <source>Daily profile</source>
            <translation>일일 혈당 프로필</translation>
        </message>
        <message>
            <source>Percentiles: linear interpolation between order statistics</source>
            <translation>백분위수: 순서 통계량 사이의 선형 보간</translation>
        </message>
        <message>
            <source>Median</source>
            <translation>중앙값</translation>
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
            <translation>목표 범위</translation>
        </message>
        <message>
            <source>Single readings (hours with fewer than %1)</source>
            <translation>개별 측정값(측정값이 %1개 미만인 시간대)</translation>
        </message>
        <message>
            <source>control solution left out: %1</source>
            <translation>대조액 제외: %1</translation>
        </message>
    </context>
    <context>
        <name>TvGlucoseInsight</name>
        <message>
            <source>Period:</source>
            <translation>기간:</translation>
        </message>
        <message>
            <source>Glucose ranges and figures</source>
            <translation>혈당 범위와 수치</translation>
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
            <translation>환자 목록 불러오기 실패</translation>
        </message>
        <message>
            <source>Patient not opened</source>
            <translation>환자 열기 실패</translation>
        </message>
        <message>
            <source>Patient not shown</source>
            <translation>환자 정보 표시 실패</translation>
        </message>
        <message>
            <source>Patient not edited</source>
            <translation>환자 정보 수정 실패</translation>
        </message>
        <message>
            <source>Patient not created</source>
            <translation>환자 생성 실패</translation>
        </message>
        <message>
            <source>Patient not deleted</source>
            <translation>환자 삭제 실패</translation>
        </message>
        <message>
            <source>Action not completed</source>
            <translation>작업 실패</translation>
        </message>
        <message>
            <source>The program met an unexpected error, so this could not be done.</source>
            <translation>프로그램에서 예기치 않은 오류가 발생하여 이 작업을 완료할 수 없습니다.</translation>
        </message>
        <message>
            <source>Try again. If it happens again, close the program and start it again.</source>
            <translation>다시 시도하십시오. 같은 오류가 다시 발생하면 프로그램을 닫았다가 다시 시작하십시오.</translation>
        </message>
        <message>
            <source>Another program is using the database, so this could not be done.</source>
            <translation>다른 프로그램이 데이터베이스를 사용 중이므로 이 작업을 완료할 수 없습니다.</translation>
        </message>
        <message>
            <source>Close the other program or wait until it is done, then try again.</source>
            <translation>다른 프로그램을 닫거나 그 작업이 끝날 때까지 기다린 후 다시 시도하십시오.</translation>
        </message>
        <message>
            <source>The database file cannot be written (it is read-only), so this could not be done.</source>
            <translation>데이터베이스 파일에 쓸 수 없으므로(읽기 전용) 이 작업을 완료할 수 없습니다.</translation>
        </message>
        <message>
            <source>Make the database file writable (ask whoever looks after this computer), then try again.</source>
            <translation>데이터베이스 파일을 쓰기 가능하게 설정한 후(이 컴퓨터의 관리자에게 문의하십시오) 다시 시도하십시오.</translation>
        </message>
        <message>
            <source>The database reported an error, so this could not be done.</source>
            <translation>데이터베이스에서 오류가 발생하여 이 작업을 완료할 수 없습니다.</translation>
        </message>
        <message>
            <source>Check that the disk has free space and the database file is in place, then try again.</source>
            <translation>디스크에 여유 공간이 있는지, 데이터베이스 파일이 제자리에 있는지 확인한 후 다시 시도하십시오.</translation>
        </message>
        <message>
            <source>The database stores a change whole or not at all: the patients and readings in it are safe.</source>
            <translation>데이터베이스는 변경 내용을 전부 저장하거나 전혀 저장하지 않으므로 데이터베이스에 있는 환자와 측정값은 안전합니다.</translation>
        </message>
    </context>
    <context>
        <name>TvmBackupsDlg</name>
        <message>
            <source>Daily</source>
            <translation>매일</translation>
        </message>
        <message>
            <source>Before a database upgrade</source>
            <translation>데이터베이스 업그레이드 전</translation>
        </message>
        <message>
            <source>Before a patient was deleted</source>
            <translation>환자 삭제 전</translation>
        </message>
        <message>
            <source>Before a backup was restored</source>
            <translation>백업 복원 전</translation>
        </message>
        <message>
            <source>Restore the backup of %1 (patients: %2, readings: %3)?</source>
            <translation>%1 백업(환자: %2, 측정값: %3)을 복원하시겠습니까?</translation>
        </message>
        <message>
            <source>The database then holds what it held at that time. Its current content is kept as a backup first, so this can be undone. The program opens the restored database at once.</source>
            <translation>그러면 데이터베이스는 그 시점의 내용을 갖게 됩니다. 현재 내용은 먼저 백업으로 보관되므로 되돌릴 수 있습니다. 프로그램은 복원된 데이터베이스를 바로 엽니다.</translation>
        </message>
        <message>
            <source>The backup was restored. The previous content of the database is kept as the backup %1.</source>
            <translation>백업을 복원했습니다. 데이터베이스의 이전 내용은 백업 %1(으)로 보관되어 있습니다.</translation>
        </message>
    </context>
    <context>
        <name>TvBackupsDlg</name>
        <message>
            <source>Backups</source>
            <translation>백업</translation>
        </message>
        <message>
            <source>The program keeps a backup of the database every day, before an upgrade of the database and before a patient is deleted. Choose a backup to put its content back in place of the current one.</source>
            <translation>프로그램은 매일, 데이터베이스 업그레이드 전, 환자 삭제 전에 데이터베이스 백업을 보관합니다. 현재 내용 대신 되돌릴 백업을 선택하십시오.</translation>
        </message>
        <message>
            <source>Date</source>
            <translation>날짜</translation>
        </message>
        <message>
            <source>Made</source>
            <translation>생성 시점</translation>
        </message>
        <message>
            <source>Patients</source>
            <translation>환자</translation>
        </message>
        <message>
            <source>Readings</source>
            <translation>측정값</translation>
        </message>
        <message>
            <source>Restore</source>
            <translation>복원</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>닫기</translation>
        </message>
        <message>
            <source>Backups folder: %1</source>
            <translation>백업 폴더: %1</translation>
        </message>
        <message>
            <source>The backup could not be restored; the database is as it was.</source>
            <translation>백업을 복원할 수 없습니다. 데이터베이스는 그대로입니다.</translation>
        </message>
    </context>
    <context>
        <name>TStoreStart</name>
        <message>
            <source>%1, made %2 (patients: %3, readings: %4)</source>
            <translation>%1(%2에 생성, 환자: %3, 측정값: %4)</translation>
        </message>
        <message>
            <source>A database file from an earlier version of the program is in the working folder:
%1</source>
            <translation>작업 폴더에 이전 버전 프로그램의 데이터베이스 파일이 있습니다.
%1</translation>
        </message>
        <message>
            <source>The program keeps its database in its data folder and opens that one:
%1</source>
            <translation>프로그램은 데이터베이스를 데이터 폴더에 보관하며 그 파일을 엽니다.
%1</translation>
        </message>
        <message>
            <source>The older file is left as it is. To work with it instead, start the program with --database &quot;%1&quot;.</source>
            <translation>이전 파일은 그대로 둡니다. 그 파일로 작업하려면 --database &quot;%1&quot; 옵션으로 프로그램을 시작하십시오.</translation>
        </message>
        <message>
            <source>The program now keeps its database in its data folder, where there is none yet:
%1</source>
            <translation>이제 프로그램은 데이터베이스를 데이터 폴더에 보관하지만, 그곳에는 아직 데이터베이스가 없습니다.
%1</translation>
        </message>
        <message>
            <source>Move the file into the data folder now? If not, the file is used where it is for this start, and you are asked again next time.</source>
            <translation>지금 이 파일을 데이터 폴더로 옮기시겠습니까? 옮기지 않으면 이번에는 파일을 현재 위치에서 사용하고, 다음 시작 때 다시 묻습니다.</translation>
        </message>
        <message>
            <source>The database %1 is damaged, so the program cannot use it.</source>
            <translation>데이터베이스 %1이(가) 손상되어 프로그램에서 사용할 수 없습니다.</translation>
        </message>
        <message>
            <source>The newest good backup is %1.</source>
            <translation>가장 최근의 정상 백업은 %1입니다.</translation>
        </message>
        <message>
            <source>Restore this backup? What was stored after it was made is not in it. The damaged file is kept in its folder under a name ending in &quot;.damaged&quot; and the date; it is not deleted.</source>
            <translation>이 백업을 복원하시겠습니까? 백업 이후에 저장된 내용은 백업에 없습니다. 손상된 파일은 이름 끝에 &quot;.damaged&quot;와 날짜를 붙여 같은 폴더에 보관하며 삭제하지 않습니다.</translation>
        </message>
        <message>
            <source>The database %1 is damaged, and there is no good backup of it to restore. The file was not changed.</source>
            <translation>데이터베이스 %1이(가) 손상되었으며 복원할 정상 백업이 없습니다. 파일은 변경되지 않았습니다.</translation>
        </message>
        <message>
            <source>Keep a copy of the file and ask whoever looks after this computer to recover it (the sqlite3 tool&apos;s .recover command reads what is left).</source>
            <translation>파일의 사본을 보관하고 이 컴퓨터의 관리자에게 복구를 요청하십시오(sqlite3 도구의 .recover 명령으로 남아 있는 내용을 읽을 수 있습니다).</translation>
        </message>
        <message>
            <source>The backup was restored. The damaged file is kept as %1.</source>
            <translation>백업을 복원했습니다. 손상된 파일은 %1(으)로 보관되어 있습니다.</translation>
        </message>
        <message>
            <source>The file could not be moved, so it is used where it is.</source>
            <translation>파일을 옮길 수 없어 현재 위치에서 사용합니다.</translation>
        </message>
        <message>
            <source>This clinic server is the database chosen in Preferences. To open this computer&apos;s database instead, start the program with --database &quot;%1&quot;.</source>
            <translation>이 병원 서버는 환경설정에서 선택한 데이터베이스입니다. 대신 이 컴퓨터의 데이터베이스를 열려면 --database &quot;%1&quot; 옵션으로 프로그램을 시작하십시오.</translation>
        </message>
    </context>
    <context>
        <name>TvmUserListForm</name>
        <message>
            <source>Delete the patient %1 with %2 and %3?</source>
            <translation>환자 %1을(를) %2, %3와(과) 함께 삭제하시겠습니까?</translation>
        </message>
        <message numerus="yes">
            <source>%n meter(s)</source>
            <translation>
                <numerusform>혈당측정기 %n대</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%n reading(s)</source>
            <translation>
                <numerusform>측정값 %n개</numerusform>
            </translation>
        </message>
        <message>
            <source>A backup of the database is made first and kept in the folder &quot;backups&quot; beside it; Preferences &gt; Backups restores it.</source>
            <translation>삭제 전에 데이터베이스 백업을 만들어 옆의 &quot;backups&quot; 폴더에 보관합니다. 환경설정 &gt; 백업에서 복원할 수 있습니다.</translation>
        </message>
    </context>
    <context>
        <name>TvExcelExport</name>
        <message>
            <source>Patients</source>
            <translation>환자</translation>
        </message>
    </context>
    <context>
        <name>TCommandLine</name>
        <message>
            <source>No command given.</source>
            <translation>명령을 지정하지 않았습니다.</translation>
        </message>
        <message>
            <source>Unknown command: %1</source>
            <translation>알 수 없는 명령: %1</translation>
        </message>
        <message>
            <source>The option --%1 does not belong to the command %2.</source>
            <translation>--%1 옵션은 %2 명령에 사용할 수 없습니다.</translation>
        </message>
        <message>
            <source>Run veltra-dms-cli --help for the commands and options.</source>
            <translation>명령과 옵션은 veltra-dms-cli --help로 확인하십시오.</translation>
        </message>
        <message>
            <source>The command %1 needs %2.</source>
            <translation>%1 명령에는 %2이(가) 필요합니다.</translation>
        </message>
        <message>
            <source>Too many arguments for the command %1.</source>
            <translation>%1 명령의 인수가 너무 많습니다.</translation>
        </message>
        <message>
            <source>%1 is not a date; dates are written YYYY-MM-DD.</source>
            <translation>%1은(는) 날짜가 아닙니다. 날짜는 YYYY-MM-DD로 씁니다.</translation>
        </message>
        <message>
            <source>--%1 takes a whole number from 1 to %2.</source>
            <translation>--%1에는 1부터 %2까지의 정수를 지정하십시오.</translation>
        </message>
        <message>
            <source>There is no database at %1.</source>
            <translation>%1에 데이터베이스가 없습니다.</translation>
        </message>
        <message>
            <source>the database file to copy</source>
            <translation>복사할 데이터베이스 파일</translation>
        </message>
        <message>
            <source>The database %1 already holds data: migrate copies a database file only into an empty database. Nothing was changed.</source>
            <translation>데이터베이스 %1에 이미 데이터가 있습니다. migrate는 데이터베이스 파일을 빈 데이터베이스에만 복사합니다. 아무것도 변경되지 않았습니다.</translation>
        </message>
        <message>
            <source>Copied %1 patients, %2 meters and %3 readings into %4; the counts per patient and per meter and the checksum of the readings agree with the file.</source>
            <translation>환자 %1명, 혈당측정기 %2대, 측정값 %3개를 %4에 복사했습니다. 환자별 및 혈당측정기별 측정값 수와 측정값의 체크섬이 파일과 일치합니다.</translation>
        </message>
        <message>
            <source>A clinic&apos;s server: --database postgresql://HOST/DATABASE (a libpq address; the password
comes from ~/.pgpass, PGPASSFILE or a service file, never from the address).
  migrate FILE             copies the database file FILE into the empty database named by
                           --database and checks the copy (patients, meters and readings
                           counted, the readings&apos; checksum); refuses a database that holds
                           data</source>
            <translation>병원 서버: --database postgresql://호스트/데이터베이스 (libpq 주소. 비밀번호는
~/.pgpass, PGPASSFILE 또는 서비스 파일에서 읽으며 주소에는 절대 넣지 않습니다.)
  migrate 파일             데이터베이스 파일을 --database가 가리키는 빈 데이터베이스에
                           복사하고 사본을 확인합니다(환자, 혈당측정기, 측정값 수와
                           측정값의 체크섬). 데이터가 있는 데이터베이스에는 복사하지
                           않습니다</translation>
        </message>
        <message>
            <source>Note: an older database is in the working folder (%1); this command uses the data folder&apos;s. Start the window once to move it there.</source>
            <translation>참고: 작업 폴더에 이전 데이터베이스(%1)가 있습니다. 이 명령은 데이터 폴더의 데이터베이스를 사용합니다. 창을 한 번 시작하면 데이터 폴더로 옮길 수 있습니다.</translation>
        </message>
        <message>
            <source>The database %1 is damaged. Run the window to restore its newest good backup, or use the command restore.</source>
            <translation>데이터베이스 %1이(가) 손상되었습니다. 창을 실행하여 가장 최근의 정상 백업을 복원하거나 restore 명령을 사용하십시오.</translation>
        </message>
        <message>
            <source>The database is locked with a password. Give it with --password-file FILE (a file only you may read) or run the command on a terminal.</source>
            <translation>데이터베이스가 비밀번호로 잠겨 있습니다. --password-file FILE(본인만 읽을 수 있는 파일)로 비밀번호를 지정하거나 터미널에서 명령을 실행하십시오.</translation>
        </message>
        <message>
            <source>The password is not correct.</source>
            <translation>비밀번호가 올바르지 않습니다.</translation>
        </message>
        <message>
            <source>The password file %1 cannot be read.</source>
            <translation>비밀번호 파일 %1을(를) 읽을 수 없습니다.</translation>
        </message>
        <message>
            <source>The password file %1 may be read by others. Make it yours alone (chmod 600).</source>
            <translation>다른 사람이 비밀번호 파일 %1을(를) 읽을 수 있습니다. 본인만 읽을 수 있게 하십시오(chmod 600).</translation>
        </message>
        <message>
            <source>Password: </source>
            <translation>비밀번호: </translation>
        </message>
        <message>
            <source>No patient matches %1.</source>
            <translation>%1과(와) 일치하는 환자가 없습니다.</translation>
        </message>
        <message>
            <source>More than one patient matches %1; give the ID or more of the name:</source>
            <translation>%1과(와) 일치하는 환자가 여러 명입니다. ID 또는 이름을 더 자세히 지정하십시오:</translation>
        </message>
        <message>
            <source>Give either --days or --from and --to.</source>
            <translation>--days 또는 --from과 --to 중 하나만 지정하십시오.</translation>
        </message>
        <message>
            <source>The period ends before it begins.</source>
            <translation>기간의 끝이 시작보다 앞에 있습니다.</translation>
        </message>
        <message>
            <source>The database %1 is sound.</source>
            <translation>데이터베이스 %1에 이상이 없습니다.</translation>
        </message>
        <message>
            <source>The database %1 is damaged:</source>
            <translation>데이터베이스 %1이(가) 손상되었습니다:</translation>
        </message>
        <message>
            <source>Meters: %1</source>
            <translation>혈당측정기: %1</translation>
        </message>
        <message>
            <source>Readings: %1 (%2 ~ %3)</source>
            <translation>측정값: %1 (%2 ~ %3)</translation>
        </message>
        <message>
            <source>a patient</source>
            <translation>환자</translation>
        </message>
        <message>
            <source>%1 (ID %2), %3 ~ %4, %5</source>
            <translation>%1 (ID %2), %3 ~ %4, %5</translation>
        </message>
        <message>
            <source>Mean %1, SD %2, CV %3</source>
            <translation>평균 %1, 표준편차 %2, CV %3</translation>
        </message>
        <message>
            <source>The command %1 needs --out FILE.</source>
            <translation>%1 명령에는 --out FILE이 필요합니다.</translation>
        </message>
        <message>
            <source>The file %1 must end in .%2.</source>
            <translation>파일 %1은(는) .%2 중 하나로 끝나야 합니다.</translation>
        </message>
        <message>
            <source>Unknown language %1; the languages are ko, en, zh_CN, fi, sv and it.</source>
            <translation>알 수 없는 언어 %1. 언어는 ko, en, zh_CN, fi, sv, it입니다.</translation>
        </message>
        <message>
            <source>The report could not be written to %1.</source>
            <translation>보고서를 %1에 쓸 수 없습니다.</translation>
        </message>
        <message>
            <source>a patient or --all</source>
            <translation>환자 또는 --all</translation>
        </message>
        <message>
            <source>The export of all patients holds every reading; it takes no period.</source>
            <translation>모든 환자 내보내기에는 모든 측정값이 포함되므로 기간을 지정할 수 없습니다.</translation>
        </message>
        <message>
            <source>The export of all patients is a spreadsheet (.xls).</source>
            <translation>모든 환자 내보내기는 스프레드시트(.xls)입니다.</translation>
        </message>
        <message numerus="yes">
            <source>%1: %n readings</source>
            <translation>
                <numerusform>%1: 측정값 %n개</numerusform>
            </translation>
        </message>
        <message>
            <source>the backup file</source>
            <translation>백업 파일</translation>
        </message>
        <message>
            <source>The backup %1 cannot be read.</source>
            <translation>백업 %1을(를) 읽을 수 없습니다.</translation>
        </message>
        <message>
            <source>The backup %1 is damaged; the database was not changed.</source>
            <translation>백업 %1이(가) 손상되었습니다. 데이터베이스는 변경되지 않았습니다.</translation>
        </message>
        <message>
            <source>Restored. The content before the restore is kept in %1.</source>
            <translation>복원했습니다. 복원 전의 내용은 %1에 보관되어 있습니다.</translation>
        </message>
        <message>
            <source>The program&apos;s window is running and downloads the meter itself. Close it, or download in the window.</source>
            <translation>프로그램 창이 실행 중이며 창에서 직접 혈당측정기를 다운로드합니다. 창을 닫거나 창에서 다운로드하십시오.</translation>
        </message>
        <message>
            <source>Downloading: %1 of %2 readings</source>
            <translation>다운로드 중: 측정값 %2개 중 %1개</translation>
        </message>
        <message>
            <source>The meter belongs to no patient. Nothing was stored; name the patient with --patient PATIENT.</source>
            <translation>혈당측정기가 어느 환자에게도 속하지 않습니다. 아무것도 저장하지 않았습니다. --patient PATIENT로 환자를 지정하십시오.</translation>
        </message>
        <message>
            <source>The download could not be filed under the patient.</source>
            <translation>다운로드한 측정값을 환자에게 저장할 수 없습니다.</translation>
        </message>
        <message>
            <source>The meter went away before the end of its download. Nothing was stored; plug it in again.</source>
            <translation>다운로드가 끝나기 전에 혈당측정기가 분리되었습니다. 아무것도 저장하지 않았습니다. 다시 연결하십시오.</translation>
        </message>
        <message>
            <source>The meter has no identity yet. Download it once in the window, which gives it one.</source>
            <translation>혈당측정기에 아직 ID가 없습니다. 창에서 한 번 다운로드하면 ID가 지정됩니다.</translation>
        </message>
        <message numerus="yes">
            <source>No meter came within %n seconds.</source>
            <translation>
                <numerusform>%n초 안에 혈당측정기가 연결되지 않았습니다.</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%n new readings stored for %1 (ID %2); the patient has %3 readings.</source>
            <translation>
                <numerusform>%1(ID %2)에게 새 측정값 %n개를 저장했습니다. 이 환자의 측정값은 %3개입니다.</numerusform>
            </translation>
        </message>
        <message>
            <source>The database is busy in another program and did not become free in time. Try again when that program has finished.</source>
            <translation>다른 프로그램에서 데이터베이스를 사용 중이며 제시간에 사용할 수 있게 되지 않았습니다. 그 프로그램이 끝난 뒤 다시 시도하십시오.</translation>
        </message>
        <message>
            <source>The database cannot be written: the file or its folder is read-only.</source>
            <translation>데이터베이스에 쓸 수 없습니다. 파일 또는 폴더가 읽기 전용입니다.</translation>
        </message>
        <message>
            <source>The database could not be used. Nothing was changed.</source>
            <translation>데이터베이스를 사용할 수 없습니다. 아무것도 변경하지 않았습니다.</translation>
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
            <translation>사용법: veltra-dms-cli 명령 [인수] [옵션]

명령:
  list                     환자별 혈당측정기, 측정값 수, 첫 측정값과 마지막 측정값
  show PATIENT             환자의 측정값, 통계와 범위별 수치
       [--from DATE --to DATE | --days N]
  download [--wait SECONDS] [--patient PATIENT]
                           케이블 또는 NFC 리더의 혈당측정기를 기다렸다가(기본 30초) 새
                           측정값을 다운로드하여 그 환자에게 저장합니다. 환자가 없는
                           혈당측정기는 --patient 환자에게 저장합니다(일치하는 환자가
                           없으면 그 이름으로 새 환자를 만듭니다).
  report PATIENT --out FILE.pdf|FILE.jpg [--from DATE --to DATE | --days N]
       [--language ko|en|zh_CN|fi|sv|it] [--insight] [--note TEXT]
                           보고서 대화상자와 같은 보고서 페이지. 기간을 지정하지 않으면
                           차트 페이지의 일수만큼 가장 최근 측정값까지를 사용합니다.
  export PATIENT|--all --out FILE.csv|FILE.xls [--from DATE --to DATE]
                           내보내기 대화상자와 같은 파일(모든 환자: .xls만)
  backup [--out FILE]      데이터베이스 백업(--out이 없으면 백업 폴더에 만듭니다)
  restore FILE             현재 내용을 먼저 백업으로 보관한 뒤 백업의 내용을
                           데이터베이스에 넣습니다
  check                    데이터베이스 파일의 빠른 검사

PATIENT는 ID 또는 한 환자에게만 일치하는 이름(또는 이름의 일부)입니다.
날짜는 YYYY-MM-DD로 씁니다. --days N은 오늘까지의 N일입니다.

모든 명령의 옵션:
  --database FILE          데이터베이스 파일 또는 병원 서버 주소(기본값: 환경설정에서
                           선택한 서버, 없으면 프로그램 데이터 폴더의 db.s3db)
  --password-file FILE     잠긴 데이터베이스의 비밀번호가 든 파일(본인만 읽을 수 있는
                           파일, 모드 0600). 지정하지 않으면 터미널에서 비밀번호를 묻습니다.
  --json                   영어 키를 쓰는 JSON 형식의 응답
  --help, --version

종료 코드:
  0  완료
  1  명령줄에 지정한 파일을 읽거나 쓸 수 없음
  2  알 수 없는 명령 또는 옵션, 누락되었거나 잘못된 인수
  3  일치하는 환자가 없거나 둘 이상임
  4  데이터베이스가 잠김: 비밀번호가 없거나 틀림, 또는 다른 사람이 읽을 수 있는 비밀번호 파일
  5  데이터베이스를 사용할 수 없음(없음, 다른 프로그램에서 사용 중, 읽기 전용)
  6  대기 시간 안에 혈당측정기가 연결되지 않음
  7  혈당측정기가 어느 환자에게도 속하지 않고 환자를 지정하지 않음(저장하지 않음), 또는
     아직 ID가 없음
  8  프로그램 창이 실행 중이며 창에서 직접 혈당측정기를 다운로드함
  9  데이터베이스 또는 복원할 백업이 손상됨
  10 다운로드가 끝나기 전에 혈당측정기가 분리됨(저장하지 않음)</translation>
        </message>
    </context>
</TS>
