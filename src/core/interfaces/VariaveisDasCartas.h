#pragma once

#include <QString>
#include <QStringList>

class JetRecordset;

// The template variables as the letters fill them: the e-mail subsystem's
// catalogue and engine in letter mode, with the event, amount, team and
// period its composer's dialogs chose. The program body hands the mail
// subsystem's one to the reports.
class VariaveisDasCartas
{
public:
    virtual ~VariaveisDasCartas() = default;

    // The catalogue names that occur in the text, in the catalogue's order.
    virtual QStringList EmUso(const QString &texto) const = 0;
    // The questions the text's variables need, each shown modally: the
    // composer's event chooser for an event variable, the amount, then the
    // team and the period of a team schedule.
    virtual void PerguntaValores(const QString &texto) = 0;

    // The letters' person statement up to its conditions: Participantes as
    // "P" with the columns and looked-up names the variables read.
    virtual QString ConsultaDePessoas() const = 0;
    // The person of the next values: one row of that statement's result.
    virtual void SetPessoa(const JetRecordset &pessoas, int linha) = 0;
    // With the check on, each value that comes out empty adds its line,
    // once, to the list (which begins with CabecalhoDeFaltantes).
    virtual void SetVerificacao(bool ligada, QStringList *faltantes) = 0;
    virtual QStringList CabecalhoDeFaltantes() const = 0;
    // The text of a variable for the person; a list value gives its lines
    // one after another (without the list's marker). Empty when missing.
    virtual QString Valor(const QString &variavel) = 0;
};
