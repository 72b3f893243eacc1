/*
 * Answers permission questions from a set held in memory: names are lowered both when granted and
 * when asked, and m_todas says yes before the set is looked at.
 */
#include "core/security/TPermissoesFixas.h"

TPermissoesFixas::TPermissoesFixas(MessageService &messages, QSet<QString> concedidas, bool todas)
    : TPermissoes(messages), m_todas(todas)
{
    for (const QString &nome : concedidas)
        Concede(nome);
}

bool TPermissoesFixas::PossuiPermissao(const QString &processo)
{
    return m_todas || m_concedidas.contains(processo.toLower());
}

bool TPermissoesFixas::PossuiPermissaoHierarquica(const QString &processo, int)
{
    return PossuiPermissao(processo);
}
