#pragma once

#include "view/widgets/v.User.EditDlg.h"

#include <memory>

namespace Ui {
class TvSimpleUserEditDlg;
}

// The short patient dialog: names, target range and meters, for a quick new patient after a
// download.
class TvSimpleUserEditDlg : public TvUserEditDlgBase {
    Q_OBJECT
public:
    explicit TvSimpleUserEditDlg(QWidget* parent = nullptr);
    ~TvSimpleUserEditDlg() override;

protected:
    void changeEvent(QEvent* event) override;

private:
    std::unique_ptr<Ui::TvSimpleUserEditDlg> ui;
};
