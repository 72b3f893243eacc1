#pragma once

#include "teams/MensagensDaTurma.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <QVector>

class MessageService;
class TSessao;

// The topics studied on one lesson date of a class group or cell
// ("Estudos"): a theme, the material used and its detail, each theme and
// material once per date.
class TemasEstudadosDaTurma
{
public:
    struct Tema
    {
        int codigo = 0;  // 0 for a topic not written yet
        QString tema;
        int bibliografia = 0;  // 0: none
        QString nomeBibliografia;
        QString detalhamento;
    };

    explicit TemasEstudadosDaTurma(TSessao &sessao);

    QVector<Tema> Lista(int equipe, const QDate &data) const;
    // The themes of the register, by name; the details already recorded.
    QStringList Temas() const;
    QStringList Detalhamentos() const;
    // Writes a new topic (code 0, which then takes the counter's next code)
    // or changes one; false when a check refuses (the user told).
    bool Grava(int equipe, const QDate &data, Tema &tema);
    bool Exclui(const Tema &tema);

private:
    QStringList textos(const QString &sql) const;

    TSessao &m_sessao;
    MensagensDaTurma m_mensagens;
};
