#pragma once

#include <QDate>
#include <QString>
#include <QVariantMap>

#include <functional>
#include <optional>

class QWidget;

// The registered recipients of an e-mail as the user chooses them: the
// statement that gives their rows (Codigo, Obs, Nome, NomeEmail, Tel,
// EnderecoCompleto, EMail100, Sexo, CodVinculo, TipoPessoa, DataNasc,
// DataFalec, by Nome) with the values of its parameters beside it, and the
// age band and birthday period chosen with them, a test of each row's birth
// date (DataNasc) that the statement cannot make. The
// program body hands the people filter of the report parameters to the mail
// subsystem; until one is handed over the mail subsystem offers a chooser of
// one person.
class EscolhaDeDestinatarios
{
public:
    struct Consulta
    {
        QString sql;
        QVariantMap valores;
        // Empty: every row of the statement.
        std::function<bool(const QDate &nascimento)> aceita;
    };

    virtual ~EscolhaDeDestinatarios() = default;

    // Shown modally; nothing when the user cancels.
    virtual std::optional<Consulta> EscolheDestinatarios(QWidget *pai) = 0;
};
