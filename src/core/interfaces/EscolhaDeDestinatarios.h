#pragma once

#include <QString>
#include <QVariantMap>

#include <optional>

class QWidget;

// The registered recipients of an e-mail as the user chooses them: the
// statement that gives their rows (Codigo, Obs, Nome, NomeEmail, Tel,
// EnderecoCompleto, EMail100, Sexo, CodVinculo, TipoPessoa, DataNasc,
// DataFalec, by Nome) with the values of its parameters beside it. The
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
    };

    virtual ~EscolhaDeDestinatarios() = default;

    // Shown modally; nothing when the user cancels.
    virtual std::optional<Consulta> EscolheDestinatarios(QWidget *pai) = 0;
};
