#pragma once

#include "core/widgets/mvw.vForm.h"
#include "view/session/vm.User.Info.h"

#include <memory>

namespace Ui {
class TvUserInfo;
}

// The details of the patient selected in the patient list, in a side panel 300 pixels wide:
// name, last download, contact and body facts, target range and meters.
class TvUserInfo : public Tv<TvmUserInfo> {
    Q_OBJECT
public:
    explicit TvUserInfo(QWidget* parent = nullptr);
    ~TvUserInfo() override;

protected:
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void UserChange();
    void ShowEmail();

    std::unique_ptr<Ui::TvUserInfo> ui;
    QString FEmail;
};
