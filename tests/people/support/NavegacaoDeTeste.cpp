/*
 * Reports dependants when the caller's count is above zero; without a database, none.
 */
#include "NavegacaoDeTeste.h"

#include "core/db/JetConnection.h"

bool NavegacaoDeTeste::PossuiFilhos(const QString &sql, const QVariantMap &params)
{
    return m_db && m_db->Scalar(sql, params).toInt() > 0;
}
