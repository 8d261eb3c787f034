#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTranslator>
#include <QXmlStreamReader>
#include <gtest/gtest.h>

#include <map>
#include <set>

namespace {

struct TEntry {
    QString Translation;
    bool Finished = false;
};
using TCatalog = std::map<std::pair<QString, QString>, TEntry>; // (context, source)

TCatalog ReadCatalog(const QString& path) {
    TCatalog catalog;
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    QXmlStreamReader xml(&file);
    QString context, source;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == u"name")
            context = xml.readElementText();
        else if (xml.name() == u"source")
            source = xml.readElementText();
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
            catalog[{context, source}] = entry;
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
    for (const char* folder : {"app", "core", "data", "device", "glucose", "i18n", "report", "view"})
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
            ASSERT_NE(it, catalog.end()) << path.toStdString() << " lacks [" << key.first.toStdString()
                                         << "] " << key.second.toStdString();
            EXPECT_TRUE(it->second.Finished && !it->second.Translation.trimmed().isEmpty())
                << path.toStdString() << " has no finished translation of " << key.second.toStdString();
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

} // namespace
