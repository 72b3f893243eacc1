#pragma once

#include <QString>
#include <QVector>

#include <array>
#include <utility>

class JetConnection;
class MessageService;

// For each team type, the four history types proposed when a person enters
// or leaves a team of that type (with or without a function); 0 proposes none.
class ConfiguracaoHistorico
{
public:
    static constexpr int kNumCasos = 4;

    struct TipoEquipe
    {
        QString codigo;
        QString nome;
        std::array<int, kNumCasos> historico{};  // in the order of Colunas()
    };

    struct TipoHistorico
    {
        int codigo = 0;
        QString nome;
    };

    ConfiguracaoHistorico(JetConnection &db, MessageService &messages) : m_db(db), m_messages(messages) {}

    // The columns of TiposEquipe the four cases are kept in, with their captions.
    static const std::array<std::pair<const char *, const char *>, kNumCasos> &Casos();

    QVector<TipoEquipe> TiposEquipe();
    QVector<TipoHistorico> TiposHistorico();
    bool Salva(const TipoEquipe &tipo);

private:
    JetConnection &m_db;
    MessageService &m_messages;
};
