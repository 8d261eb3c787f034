#pragma once

#include <QStringList>

class TDB;

// The preference models keep their settings texts in the options row. This hands the row's texts
// to the models and lets each model save its text back into the row. A text that cannot be read
// leaves its model on the defaults and is named in the returned warnings; the file keeps the text.
QStringList BindPreferences(TDB& db);
