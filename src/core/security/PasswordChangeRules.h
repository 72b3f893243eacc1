#pragma once

#include <QString>

class MessageService;
class TdmSeguranca;

// What the OK button of the password-change window checks and stores, in
// its order, without any window: the form only moves the focus.
class PasswordChangeRules
{
public:
    enum class Field { None, Nova, Confirmacao };
    struct Outcome
    {
        bool accepted = false; // the window may close with OK
        bool stored = false;   // the new digest was written for the user
        Field focus = Field::None;
        bool select = false;   // select the focused field's text
    };

    explicit PasswordChangeRules(TdmSeguranca &seguranca);

    // The checks of a new password typed twice (blank, bounds, confirmation);
    // shows the error box of the first that fails.
    static Outcome CheckEntries(MessageService &messages, const QString &nova,
                                const QString &confirmacao, int minLen, int maxLen);
    // The whole OK button for userName (empty: nothing is looked up or stored).
    Outcome Confirma(const QString &userName, const QString &nova, const QString &confirmacao);

private:
    TdmSeguranca &m_seguranca;
};
