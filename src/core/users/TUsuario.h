#pragma once

#include "core/users/TBasicNode.h"

namespace Seguranca {

// A user node: code = the person's code, name = the user name. The node
// keeps the mail account fields the window shows without a query.
class TUsuario : public TBasicNode
{
public:
    TUsuario(int codigo, const QString &userName) : TBasicNode(ntUsuario, userName, codigo) {}

    QString Autentica = QStringLiteral("N");
    QString NomeOrigem;
    QString SMTP;
    QString Login;
    QString Email;
};

} // namespace Seguranca
