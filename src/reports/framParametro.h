#pragma once

#include <QGroupBox>
#include <QVariantMap>
#include <QVector>

#include <functional>

class QCheckBox;
class QComboBox;
class QLabel;

// One filter of the report-parameter window: a caption, a "Filtra" box that
// switches the filter on and a list that picks one record. The list is read
// afresh at every drop-down and whenever the window re-opens it, and shows
// the rows its restriction accepts. Ticking or unticking the box, by the
// user or by code, runs the box's rule; unticking clears the choice.
class TfraParametro : public QGroupBox
{
    Q_OBJECT

public:
    using Linha = QVariantMap;

    TfraParametro(const QString &nome, const QString &rotulo, QWidget *parent = nullptr);

    QString Rotulo() const;
    void SetRotulo(const QString &rotulo);

    // Where the rows come from, which column is the key and what the list
    // shows of a row (the key column's text when not given).
    void SetLeitura(std::function<QVector<Linha>()> leitura, const QString &chave,
                    std::function<QString(const Linha &)> texto = {});
    // Which rows the list shows; every row when none is set.
    void SetRestricao(std::function<bool(const Linha &)> restricao) { m_restricao = std::move(restricao); }

    // Reads the rows again and shows those the restriction accepts.
    void Abre();
    // Applies the restriction again to the rows read; a choice it refuses is cleared.
    void Reaplica();
    // The rows the list shows now.
    int Linhas() const;

    bool Filtra() const;
    void SetFiltra(bool filtra);
    // The chosen key: null when nothing is chosen.
    QVariant Chave() const;
    bool TemChave() const { return !Chave().isNull(); }
    // Whether the rows are keyed by the text they show (themes, authors, districts).
    bool ChaveDeTexto() const { return m_chave != QLatin1String("Codigo"); }
    void SetChave(const QVariant &chave);
    void LimpaChave();
    // A column of the chosen row (null when none is chosen) and what the list shows.
    QVariant Campo(const QString &coluna) const;
    QString TextoMostrado() const;
    // The key when the box is ticked and a row is chosen, else -9999.
    int CodigoEscolhido() const;

    // While saved choices are restored, ticking the box does not drop the list down.
    void SetCarregando(bool carregando) { m_carregando = carregando; }
    void AbreLista();

    // A widget of the window's that stands inside the frame, at its right.
    void AdicionaAoLado(QWidget *widget);

    QCheckBox *chkFiltro() const { return m_chkFiltro; }
    QComboBox *dblcParametro() const { return m_lista; }

signals:
    // The box was ticked or unticked (after the base rule).
    void clicouFiltro(bool filtra);
    // A row was picked in the list.
    void fechouLista();

private:
    void chkFiltroClick(bool filtra);
    void mostraLinhas();
    const Linha *linhaEscolhida() const;

    QLabel *m_rotulo = nullptr;
    QCheckBox *m_chkFiltro = nullptr;
    QComboBox *m_lista = nullptr;
    std::function<QVector<Linha>()> m_leitura;
    std::function<QString(const Linha &)> m_texto;
    std::function<bool(const Linha &)> m_restricao;
    QString m_chave;
    QVector<Linha> m_linhas;
    QVector<int> m_visiveis; // indexes into m_linhas, in the list's order
    bool m_carregando = false;
};
