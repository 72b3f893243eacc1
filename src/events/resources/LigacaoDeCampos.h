#pragma once

#include "core/frames/ItemDeLista.h"

#include <QHash>
#include <QObject>
#include <QSet>
#include <QString>
#include <QVariant>
#include <QVector>

#include <functional>

class CaixaDePessoa;
class QCheckBox;
class QComboBox;
class QDateTimeEdit;
class QLineEdit;
class QPlainTextEdit;
class QWidget;

// The boxes of a record page bound to the record's fields: each box shows
// its field when the page is shown and writes the field when the user
// changes it; all are read-only while the record is browsed.
class LigacaoDeCampos : public QObject
{
    Q_OBJECT

public:
    using Le = std::function<QVariant(const QString &campo)>;
    using Grava = std::function<void(const QString &campo, const QVariant &valor)>;
    struct Opcao
    {
        QVariant valor;
        QString texto;
    };

    LigacaoDeCampos(Le le, Grava grava, QObject *parent = nullptr);

    QLineEdit *Texto(QWidget *pai, const QString &nome, const QString &campo, int maximo = 0);
    // An amount in reais, shown as "1.500,00"; what the user types is written as typed.
    QLineEdit *Reais(QWidget *pai, const QString &nome, const QString &campo);
    QPlainTextEdit *Memo(QWidget *pai, const QString &nome, const QString &campo);
    QDateTimeEdit *DataHora(QWidget *pai, const QString &nome, const QString &campo);
    // "S"/"N".
    QCheckBox *Marca(QWidget *pai, const QString &nome, const QString &legenda, const QString &campo);
    // A list of codes (an empty entry first); the options are read each time the page is shown.
    QComboBox *Lista(QWidget *pai, const QString &nome, const QString &campo, std::function<QVector<Opcao>()> opcoes);
    // A list of any person of the church: it shows the person of the field
    // alone and reads the others when the user opens it.
    CaixaDePessoa *ListaDePessoas(QWidget *pai, const QString &nome, const QString &campo,
                                  std::function<QVector<ItemDeLista>()> pessoas, std::function<QString(int)> nomeDe);
    // A list of suggestions that also takes typed text; read each time the page is shown.
    QComboBox *Sugestoes(QWidget *pai, const QString &nome, const QString &campo, std::function<QStringList()> textos);

    // Delete in the box empties its field (while the box may be changed).
    void ApagaComDelete(QWidget *caixa);

    void Mostra();
    void Habilita(bool editando);
    void Foca(const QString &campo);
    bool Carregando() const { return m_carregando; }

protected:
    bool eventFilter(QObject *objeto, QEvent *evento) override;

private:
    void liga(QWidget *caixa, const QString &campo);
    void grava(const QString &campo, const QVariant &valor);

    Le m_le;
    Grava m_grava;
    QHash<QWidget *, QString> m_campos;
    QHash<QComboBox *, std::function<QVector<Opcao>()>> m_opcoes;
    QHash<QComboBox *, std::function<QStringList()>> m_sugestoes;
    QSet<QLineEdit *> m_reais;
    bool m_carregando = false;
};
