#pragma once

#include <QString>
#include <QVector>

class JetConnection;
class MessageService;

// The age bands without a window: the list, the checks of a save in their
// order, the save and the delete after its question.
class FaixasEtarias
{
public:
    struct Faixa
    {
        int codigo = 0;  // 0 for a new band
        QString nome;
        QString inicio, fim;  // as typed
    };
    enum class Foco { Nenhum, Nome, Inicio, Fim };

    FaixasEtarias(JetConnection &db, MessageService &messages) : m_db(db), m_messages(messages) {}

    QVector<Faixa> Lista();
    // The band as the lookup lists show it: "Maternal (0 a 2 anos)".
    static QString Legenda(const Faixa &faixa);
    bool Checa(const Faixa &faixa, Foco *foco = nullptr);
    // The saved band's code; 0 when refused or failed.
    int Salva(const Faixa &faixa, Foco *foco = nullptr);
    bool Exclui(const Faixa &faixa);

private:
    JetConnection &m_db;
    MessageService &m_messages;
};
