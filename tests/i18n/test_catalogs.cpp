#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTranslator>
#include <QXmlStreamReader>
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <tuple>

namespace {

struct TEntry {
    QString Translation;
    bool Finished = false;
};
struct TKey {
    QString Context, Source, Comment; // the comment tells apart two roles of one English text
    bool operator<(const TKey& other) const {
        return std::tie(Context, Source, Comment) < std::tie(other.Context, other.Source, other.Comment);
    }
};
using TCatalog = std::map<TKey, TEntry>;

std::string Named(const TKey& key) {
    std::string text = "[" + key.Context.toStdString() + "] " + key.Source.toStdString();
    return key.Comment.isEmpty() ? text : text + " (" + key.Comment.toStdString() + ")";
}

TCatalog ReadCatalog(const QString& path) {
    TCatalog catalog;
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    QXmlStreamReader xml(&file);
    QString context, source, comment;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == u"name")
            context = xml.readElementText();
        else if (xml.name() == u"message")
            comment.clear();
        else if (xml.name() == u"source")
            source = xml.readElementText();
        else if (xml.name() == u"comment")
            comment = xml.readElementText();
        else if (xml.name() == u"translation") {
            const QString type = xml.attributes().value(QLatin1String("type")).toString();
            if (type == u"vanished" || type == u"obsolete") {
                xml.skipCurrentElement();
                continue;
            }
            TEntry entry;
            entry.Finished = type.isEmpty();
            entry.Translation =
                xml.readElementText(QXmlStreamReader::IncludeChildElements); // plural forms too
            catalog[{context, source, comment}] = entry;
        }
    }
    EXPECT_FALSE(xml.hasError()) << path.toStdString() << ": " << xml.errorString().toStdString();
    return catalog;
}

const QStringList& Catalogs() {
    static const QStringList list = QStringLiteral(DMS_TS_FILES).split(u'|');
    return list;
}

// Every text the code marks for translation has a finished translation in all six catalogs.
TEST(Catalogs, EverySourceTextIsTranslatedInEveryLanguage) {
    QTemporaryDir dir;
    const QString extracted = dir.filePath(QStringLiteral("extracted.ts"));
    QStringList args{QStringLiteral("-silent"), QStringLiteral("-extensions"), QStringLiteral("cpp,h,ui")};
    for (const char* folder : {"app", "cli", "core", "data", "device", "glucose", "i18n", "report", "view"})
        args << QStringLiteral(DMS_SOURCE_DIR "/%1").arg(QLatin1String(folder));
    args << QStringLiteral("-ts") << extracted;
    QProcess lupdate;
    lupdate.start(QStringLiteral(DMS_LUPDATE), args);
    ASSERT_TRUE(lupdate.waitForFinished(120000));
    ASSERT_EQ(lupdate.exitCode(), 0) << lupdate.readAllStandardError().toStdString();

    const TCatalog sources = ReadCatalog(extracted);
    ASSERT_FALSE(sources.empty());
    ASSERT_EQ(Catalogs().size(), 6);
    for (const QString& path : Catalogs()) {
        const TCatalog catalog = ReadCatalog(path);
        for (const auto& [key, unused] : sources) {
            auto it = catalog.find(key);
            ASSERT_NE(it, catalog.end()) << path.toStdString() << " lacks " << Named(key);
            EXPECT_TRUE(it->second.Finished && !it->second.Translation.trimmed().isEmpty())
                << path.toStdString() << " has no finished translation of " << Named(key);
        }
    }
}

TEST(Catalogs, CompiledCatalogsAreInThePrograms) {
    const std::pair<const char*, const char*> cases[] = {{"ko", "정보"},         {"zh_CN", "关于"},
                                                         {"fi", "Tietoja"},      {"sv", "Om"},
                                                         {"it", "Informazioni"}, {"en", "About"}};
    for (const auto& [code, about] : cases) {
        QTranslator translator;
        ASSERT_TRUE(translator.load(QStringLiteral(":/i18n/veltra_%1.qm").arg(QLatin1String(code)))) << code;
        EXPECT_EQ(translator.translate("TvMain", "About"), QString::fromUtf8(about)) << code;
    }
}

// The team glossary: one word for one thing in every message of a language. A row holds a pattern
// of the English term over the source texts and, per language, a pattern the translation must then
// match; the patterns allow the endings Finnish, Swedish and Italian put on a word ("blodsockrets").
// Rows are the glossary's terms that the English text names unambiguously ("statistics" is left
// out: the source also says "order statistics"; "meter" alone may be the cable's).
const char* const GlossaryLanguages[] = {"ko", "zh_CN", "fi", "sv", "it"};
struct TTerm {
    const char* English;
    const char* Words[5]; // in the order of GlossaryLanguages
};
const TTerm Glossary[] = {
    {R"(\bglucose\b(?! meter))", {"혈당", "血糖", "verensokeri", "blodsock(er|ret)", "glicemi"}},
    {R"(\bglucose meters?\b)", {"혈당측정기", "血糖仪", "verensokerimittar", "blodsockermätar", "glucometr"}},
    {R"(\breadings?\b)", {"측정값", "测量值", "mittau", "mätvärde", "misurazion"}},
    {R"(\bpre-meal\b)", {"식전", "餐前", "ennen ateriaa", "före måltid", "prima del pasto"}},
    {R"(\bpost-meal\b)", {"식후", "餐后", "aterian jälkeen", "efter måltid", "dopo il pasto"}},
    {R"(\bhypo\b)", {"저혈당", "低血糖", "hypo", "hypo", "ipo"}},
    {R"(\bhyper\b)", {"고혈당", "高血糖", "hyper", "hyper", "iper"}},
    {R"(^very low$)", {"매우 낮음", "极低", "erittäin matala", "mycket lågt", "molto basso"}},
    {R"(^low$)", {"낮음", "低", "matala", "lågt", "basso"}},
    {R"(^in range$)", {"범위 내", "范围内", "tavoitealueella", "inom målområdet", "nell'intervallo"}},
    {R"(^high$)", {"높음", "高", "korkea", "högt", "alto"}},
    {R"(^very high$)", {"매우 높음", "极高", "erittäin korkea", "mycket högt", "molto alto"}},
    {R"(\bperiod\b)", {"기간", "时间段", "jakso", "period", "period"}},
    {R"(\bdownload)", {"다운로드", "下载", "lata|lada", "hämt", "scaric"}},
    {R"(\btarget range\b)", {"목표 범위", "目标范围", "tavoitealue", "målområde", "intervallo obiettivo"}},
    {R"(\bpatients?\b)", {"환자", "患者", "potila", "patient", "pazient"}},
    {R"(\blogbook\b)", {"기록지", "记录表", "päiväkirja", "loggbok", "diario"}},
    {R"(^(avg|mean)$|\bmean\b)", {"평균", "平均值", "keskiarvo", "medelvärde", "media"}},
    // the report's narrow column abbreviates the word ("Standardavv.", "Dev. standard")
    {R"((?-i)\bSD\b)", {"표준편차", "标准差", "keskihajonta", "standardavv", R"(dev(iazione|\.) standard)"}},
    {R"(\bcontrol solution\b)",
     {"대조액", "质控液", "kontrolliliuos", "kontrollösning", "soluzione di controllo"}},
    // Italian names the button "Sincronizza orario" and the title "Sincronizzazione data/ora"
    {R"(\btime sync)", {"시간 동기화", "时间同步", "ajan synkronointi", "synkronisering", "sincronizza"}},
    {R"(\breports?\b)", {"보고서", "报告", "raport", "rapport", "referto"}},
    {R"(\bpreferences\b)", {"환경설정", "设置", "asetuks", "inställningar", "preferenz"}},
    {R"(\blast update)",
     {"최종 업데이트", "上次更新", "viimeksi päivitetty", "senast uppdaterad", "ultimo aggiornamento"}},
    {R"(^type ?1$)", {"제1형", "1型", "tyyppi 1", "typ 1", "tipo 1"}},
    {R"(^type ?2$)", {"제2형", "2型", "tyyppi 2", "typ 2", "tipo 2"}},
};

// Words the glossary rules out, and the style lines a pattern can check, per language.
const std::pair<const char*, const char*> Forbidden[] = {
    {"fi", R"(\blataa\b[^.]*\b(verensokeri)?mittari\b)"}, // "lataa mittari" is recharging it
    {"it", R"(\bscaricare\b[^.]*\bil glucometro\b)"},     // that is emptying it
    {"ko", R"(요[.?!]?(\s|$))"},                          // 합니다/하십시오, never 해요
    {"zh_CN", R"([\x{3400}-\x{9fff}][,:;!?]|[,:;!?][\x{3400}-\x{9fff}])"}, // full-width punctuation
    {"zh_CN", "首选项"}, // Preferences is 设置, as the dialog says
    {"zh_CN", "被"},     // the active voice
    {"fi", R"(\S :)"},   // no space before a colon
    {"sv", "stickprov"}, // a statistical sample, not fingerstick readings
};

QString CodeOf(const QString& path) {
    const QString name = QFileInfo(path).completeBaseName(); // veltra_zh_CN
    return name.mid(name.indexOf(u'_') + 1);
}

QRegularExpression Pattern(const char* text) {
    QRegularExpression pattern(QString::fromUtf8(text), QRegularExpression::CaseInsensitiveOption |
                                                            QRegularExpression::UseUnicodePropertiesOption);
    EXPECT_TRUE(pattern.isValid()) << text << ": " << pattern.errorString().toStdString();
    return pattern;
}

TEST(Catalogs, GlossaryTermsAreUsedWhereTheEnglishTextNamesThem) {
    std::map<QString, TCatalog> catalogs;
    for (const QString& path : Catalogs())
        catalogs[CodeOf(path)] = ReadCatalog(path);
    const TCatalog& english = catalogs.at(QStringLiteral("en"));
    ASSERT_FALSE(english.empty());
    for (const TTerm& term : Glossary) {
        const QRegularExpression source = Pattern(term.English);
        int named = 0;
        for (const auto& [key, unused] : english) {
            if (!source.match(key.Source).hasMatch())
                continue;
            ++named;
            for (int i = 0; i < 5; ++i) {
                const TCatalog& catalog = catalogs.at(QLatin1String(GlossaryLanguages[i]));
                const auto it = catalog.find(key);
                ASSERT_NE(it, catalog.end()) << GlossaryLanguages[i] << " lacks " << Named(key);
                EXPECT_TRUE(Pattern(term.Words[i]).match(it->second.Translation).hasMatch())
                    << GlossaryLanguages[i] << ": " << Named(key) << " is \""
                    << it->second.Translation.toStdString() << "\", without the glossary's \""
                    << term.Words[i] << "\"";
            }
        }
        EXPECT_GT(named, 0) << "no source text names " << term.English << ": a row that checks nothing";
    }
    for (const auto& [code, pattern] : Forbidden) {
        const QRegularExpression ruledOut = Pattern(pattern);
        for (const auto& [key, entry] : catalogs.at(QLatin1String(code)))
            EXPECT_FALSE(ruledOut.match(entry.Translation).hasMatch())
                << code << ": " << Named(key) << " is \"" << entry.Translation.toStdString()
                << "\", which the glossary rules out (" << pattern << ")";
    }
}

// A report names the patient's limits on page 1 and the consensus ranges on page 2: in every
// language they are different words, or the reader takes one limit for the other.
TEST(Catalogs, PatientLimitsAndConsensusRangesAreToldApart) {
    for (const QString& path : Catalogs()) {
        const TCatalog catalog = ReadCatalog(path);
        const auto text = [&](const char* context, const char* source) {
            const auto it = catalog.find({QLatin1String(context), QLatin1String(source), QString()});
            EXPECT_NE(it, catalog.end()) << path.toStdString() << " lacks " << source;
            return it == catalog.end() ? QString() : it->second.Translation.toCaseFolded();
        };
        const QString high = text("TvmGlucoseInsight", "High"), low = text("TvmGlucoseInsight", "Low");
        for (const char* context : {"Ti18n", "TvGlucoseAnalyser", "TvGlucoseReportDlgChart"}) {
            EXPECT_NE(text(context, "Hyper"), high) << path.toStdString() << " [" << context << "]";
            EXPECT_NE(text(context, "Hypo"), low) << path.toStdString() << " [" << context << "]";
        }
    }
}

} // namespace
