/*
 * Keeps a snapshot of patient summaries read from the database service and answers questions about
 * each position in it, turning dates into text through the i18n service when that service exists.
 * A store change reported from elsewhere only calls OnListChanged, and the owner reloads through
 * LoadList.
 */
#include "view/session/vm.UserList.h"

#include "core/base/mEvents.h"
#include "core/base/mProgram.h"
#include "i18n/svc.i18n.h"

namespace {

QString DateText(const QDateTime& value) {
    // Without an i18n instance the current short date pattern formats the value directly.
    if (Ti18n* i18n = Ti18n::Instance())
        return i18n->DateStr(value);
    return value.toString(Ti18n::QtPattern(CurrentFmtSettings().ShortDateFormat));
}

} // namespace

TvmUserList::TvmUserList() {
    // The returned handler is kept so that the destructor removes exactly this subscription.
    FChangedElsewhere = MsgRouter().On(ev::enStoreChangedElsewhere, [this] {
        if (OnListChanged)
            OnListChanged();
    });
}

TvmUserList::~TvmUserList() {
    // The router is touched only while the program still reports itself loaded.
    if (TProgram::Loaded())
        MsgRouter().RemoveHandler(ev::enStoreChangedElsewhere, FChangedElsewhere);
}

void TvmUserList::LoadList() {
    // replaced only when read: a failed reload keeps the list the view shows
    FList = TDB::Instance().UserSummaries();
}

bool TvmUserList::SetUserSortBy(int AKey) {
    return Saved([AKey] {
        TDB::Instance().Option().UsersSortBy = AKey;
        TDB::Instance().OptionUpdate();
    });
}

int TvmUserList::GetID(int Index) const {
    return Item(Index).User.ID;
}

QString TvmUserList::GetName(int Index) const {
    const TUser& user = Item(Index).User;
    return Ti18n::FullName(user.FirstName, user.LastName);
}

QString TvmUserList::GetBirthdateStr(int Index) const {
    const QString& stored = Item(Index).User.Birthdate;
    // An empty stored birthdate gives empty text instead of being parsed.
    return stored.isEmpty() ? QString() : DateText(StoredTime::ParseOrNow(stored));
}

int TvmUserList::GetGlucoseCnt(int Index) const {
    return Item(Index).GlucoseCnt;
}

QDateTime TvmUserList::GetLastUpdate(int Index) const {
    const std::optional<QDateTime>& last = Item(Index).LastSync;
    // 1 January of year 1 UTC stands for a patient without synchronisation, so any comparison puts
    // such a patient before every real date.
    return last ? *last : QDateTime(QDate(1, 1, 1), QTime(0, 0), Qt::UTC);
}

QString TvmUserList::GetLastUpdateStr(int Index) const {
    const std::optional<QDateTime>& last = Item(Index).LastSync;
    return last ? DateText(*last) : QString();
}

bool TvmUserList::NameContains(int Index, const QString& AText) const {
    return GetName(Index).contains(AText, Qt::CaseInsensitive);
}

int TvmUserList::IndexOfID(int AID) const {
    // A linear scan that returns the first position whose id matches.
    for (int i = 0; i < Count(); ++i)
        if (GetID(i) == AID)
            return i;
    return -1;
}
