#pragma once

#include "BancoDeTeste.h"

// A small database with the people tables and every table that refers to a
// person, and the session of the logged user "admin" at a fixed file-server
// time.
class PessoasFixture : public BancoDeTeste
{
public:
    PessoasFixture();

    // The people tables and every table that refers to a person.
    static const QStringList &Tabelas();

    int addPessoa(const QString &nome, const QString &tipo = QStringLiteral("F"),
                  const QString &vinculo = QStringLiteral("M"), const QString &sexo = QStringLiteral("M"));
};
