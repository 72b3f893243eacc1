#pragma once

#include <QString>

class MessageService;

// The logged user's permission set, in both forms the system asks it: the
// silent look-up (for what a window shows, hides or enables) and the check
// that tells the user why not, through the message service. A grant of a
// hierarchical permission is given from a team and holds for that team and
// every team below it.
class TPermissoes
{
public:
    explicit TPermissoes(MessageService &messages) : m_messages(messages) {}
    virtual ~TPermissoes() = default;
    TPermissoes(const TPermissoes &) = delete;
    TPermissoes &operator=(const TPermissoes &) = delete;

    // The silent forms.
    virtual bool PossuiPermissao(const QString &processo) = 0;
    virtual bool PossuiPermissaoHierarquica(const QString &processo, int codEquipe) = 0;
    // Reads the set again, so that changed grants hold at once.
    virtual void Recarrega() = 0;

    // The checking forms: false after the system's refusal message.
    bool PodeAcessarProcesso(const QString &processo);
    bool PodeAcessarProcessoHierarquico(const QString &processo, int codEquipe);
    bool PodeAcessarProcessoHierarquicoSemMensagem(const QString &processo, int codEquipe)
    {
        return PossuiPermissaoHierarquica(processo, codEquipe);
    }

private:
    MessageService &m_messages;
};
