/*
 * Saves one record with the statements its caller supplies, turning database errors into a message
 * and a 0 result.
 */
#include "people/GravaCadastro.h"

#include "core/db/DbError.h"
#include "core/db/JetConnection.h"
#include "core/services/MessageService.h"

int GravaCadastro::Grava(JetConnection &db, MessageService &messages, int codigo, QVariantMap valores, const QString &insere,
                         const QString &altera)
{
    try {
        if (codigo == 0) {
            // The insert has no use for the code, so a caller may pass one value map for both
            // statements.
            valores.remove(QStringLiteral("codigo"));
            db.Execute(insere, valores);
            return int(db.LastInsertCode());
        }
        if (db.Execute(altera, valores) == 0) {
            messages.ShowMessage(QStringLiteral("Este registro foi alterado ou excluído por outro usuário!"));
            return 0;
        }
        return codigo;
    } catch (const DbError &e) {
        messages.ShowMessage(e.message());
        return 0;
    }
}
