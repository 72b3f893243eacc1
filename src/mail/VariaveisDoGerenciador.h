#pragma once

#include "core/interfaces/VariaveisDasCartas.h"
#include "mail/MotorDeVariaveis.h"
#include "mail/PessoaDaConsulta.h"

#include <functional>

struct ValoresDaMensagem;

// The letters' variables through the template engine in letter mode: the
// person is a row of the letters' people, the event, amount, team and
// period are the composer's, and the questions are its dialogs.
class VariaveisDoGerenciador : public VariaveisDasCartas
{
public:
    struct Contexto
    {
        JetConnection &db;
        const TMainSettings &settings;
        MessageService &messages;
        const ClockService &clock;
        // The composer's values (made on first use) and its questions.
        std::function<const ValoresDaMensagem &()> valores;
        std::function<void(const QString &texto)> pergunta;
    };

    explicit VariaveisDoGerenciador(Contexto contexto);

    QStringList EmUso(const QString &texto) const override;
    void PerguntaValores(const QString &texto) override;
    QString ConsultaDePessoas() const override;
    void SetPessoa(const JetRecordset &pessoas, int linha) override;
    void SetVerificacao(bool ligada, QStringList *faltantes) override;
    QStringList CabecalhoDeFaltantes() const override;
    QString Valor(const QString &variavel) override;

private:
    Contexto m_ctx;
    MotorDeVariaveis m_motor;
    PessoaDaConsulta m_pessoa;
};
