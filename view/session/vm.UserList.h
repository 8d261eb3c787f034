#pragma once

#include "core/session/vm.Common.h"
#include "data/svc.DB.h"

#include <QDateTime>
#include <QString>
#include <vector>

// Base of the patient list's view-models: every stored patient with the number of its readings
// and the latest synchronisation of its meters, in the order the database service returns them.
// The figures are counted by the database; the readings themselves are never loaded.
class TvmUserList : public TvmHasOption {
public:
    TvmUserList();
    ~TvmUserList() override;

    // Another workstation added, edited or deleted patients or stored a download: the list is to
    // be loaded again, the user's place kept.
    TProc OnListChanged;

    // Loads the list anew; when the store fails, the list stays as it was.
    void LoadList();

    int Count() const { return int(FList.size()); }
    // The sort key of the list form (0 last update, 1 name, 2 data count), kept in the options.
    int UserSortBy() const { return UsersSortBy(); }
    // Stores and saves the key; false (old key kept, "enOptionNotSaved" published) when refused.
    bool SetUserSortBy(int AKey);

    // Patients by their position in the list (0 .. Count - 1; outside is a range error).
    int GetID(int Index) const;
    QString GetName(int Index) const;
    QString GetBirthdateStr(int Index) const;
    int GetGlucoseCnt(int Index) const;
    // The latest synchronisation among the patient's meters; the smallest date-time when none has one.
    QDateTime GetLastUpdate(int Index) const;
    // That date-time as a date text; empty when there is none.
    QString GetLastUpdateStr(int Index) const;
    // Whether the patient's name contains the text, in any letter case.
    bool NameContains(int Index, const QString& AText) const;

    // The position of the patient with this id; -1 when the list has none.
    int IndexOfID(int AID) const;

protected:
    const TUserSummary& Item(int Index) const { return FList.at(size_t(Index)); }

private:
    std::vector<TUserSummary> FList;
    TNotifyProc FChangedElsewhere;
};
