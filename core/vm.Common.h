#pragma once

#include "core/mMsgRouter.h"

#include <functional>

using TProc = std::function<void()>;

// Root of the view-models. Only view-models that want to follow the interface language
// call HookLanguage (the main view-model does).
class Tvm {
public:
    Tvm() = default;
    virtual ~Tvm() = default;
    Tvm(const Tvm&) = delete;
    Tvm& operator=(const Tvm&) = delete;

    TProc OnLangChange;

protected:
    // Raises OnLangChange after each "enLanguageChanged".
    void HookLanguage();
};

// Base of the view-models that read or change options.
class TvmHasOption : public Tvm {
public:
    TvmHasOption();

    TProc OnPreferencesChanged;
};
