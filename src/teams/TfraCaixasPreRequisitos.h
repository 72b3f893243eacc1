#pragma once

#include <QHash>
#include <QWidget>

class JetConnection;
class MessageService;
class QCheckBox;
class QComboBox;
class QLineEdit;
class TdmEquipes;

// The prerequisite boxes of a class group on its "Pré-Requisitos" tab. They
// show the team record and write into it while it is edited or inserted;
// the team's save refuses a ticked box without its number.
class TfraCaixasPreRequisitos : public QWidget
{
    Q_OBJECT

public:
    TfraCaixasPreRequisitos(TdmEquipes &dm, JetConnection &db, MessageService &messages, QWidget *parent = nullptr);

    void Mostra();

private:
    QCheckBox *marca(const QString &caption, const QString &campo);
    QLineEdit *numero(const QString &campo);
    QComboBox *lista(const QString &campo);
    void muda(const QString &campo, const QVariant &valor);
    void habilita();
    bool turma() const;

    TdmEquipes &m_dm;
    JetConnection &m_db;
    MessageService &m_messages;
    QHash<QCheckBox *, QString> m_marcas;
    QHash<QLineEdit *, QString> m_numeros;
    QHash<QComboBox *, QString> m_listas;
    bool m_carregando = false;
};
