#pragma once

#include <QStringList>

class JetConnection;
struct CriteriosDePessoas;

// The e-mail list: the distinct addresses of the people chosen, in groups
// of a chosen size, to be copied by parts into an e-mail program.
class ListaDeEmails
{
public:
    // The distinct, non-null addresses, as the database returns them.
    static QStringList Le(JetConnection &db, const CriteriosDePessoas &criterios);
    // How many of them hold something but blanks.
    static int NaoVazios(const QStringList &enderecos);
    // The lines of the text window: the usable addresses (with "@"), a
    // group a line joined by "; ", an empty line between groups. A size
    // of 0 gives two empty lines and then all of them; a negative one
    // puts all on one line.
    static QStringList Agrupa(const QStringList &enderecos, int tamanho);
};
