#pragma once

#include <QString>
#include <QStringList>

class JetConnection;
class MessageService;
class ClipboardService;

// Re-validates and re-formats every stored CPF and CNPJ; the numbers that do
// not check out are listed in a report that is shown and copied to the
// clipboard (nothing is shown when all are valid). Used by step 3012 and the
// utilities menu.
class CpfCnpjRevalidation
{
public:
    // Returns the invalid lines it listed.
    static QStringList VerificaCPFeCNPJ(JetConnection &db, MessageService &messages, ClipboardService *clipboard);
    static QStringList Cabecalho();
};
