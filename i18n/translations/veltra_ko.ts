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
        <name>TvGlucoseAnalysisPlaceholder</name>
        <message>
            <source>Statistics</source>
            <translation>통계</translation>
        </message>
    </context>
</TS>
