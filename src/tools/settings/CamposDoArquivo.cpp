/*
 * Ties form widgets to keys of a settings file. Each binding method registers, through Outro, one
 * function that fills the widget and one that writes it back; Carrega and Grava then run these in
 * the order of registration. Keys are captured by value but widgets by pointer, so the widgets
 * must still exist whenever either is called.
 */
#include "tools/settings/CamposDoArquivo.h"

#include "core/settings/IniFile.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSpinBox>

void CamposDoArquivo::Texto(QLineEdit *campo, const TextKey &key)
{
    Outro([campo, key](const SettingsFile &f) { campo->setText(f.Read(key)); },
          [campo, key](SettingsFile &f) { f.Write(key, campo->text()); });
}

void CamposDoArquivo::Caminho(QLineEdit *campo, const PathKey &key)
{
    Outro([campo, key](const SettingsFile &f) { campo->setText(f.Read(key)); },
          [campo, key](SettingsFile &f) { f.Write(key, campo->text()); });
}

void CamposDoArquivo::Linhas(QPlainTextEdit *campo, const TextKey &key)
{
    Outro([campo, key](const SettingsFile &f) { campo->setPlainText(IniFile::SplitLines(f.Read(key)).join(u'\n')); },
          [campo, key](SettingsFile &f) {
              const QString texto = campo->toPlainText();
              // Splitting an empty text gives a list with one empty line, not an empty list, so an
              // empty field is written as an empty value directly.
              f.Write(key, texto.isEmpty() ? QString() : IniFile::JoinLines(texto.split(u'\n')));
          });
}

void CamposDoArquivo::Marca(QCheckBox *campo, const BoolKey &key)
{
    Outro([campo, key](const SettingsFile &f) { campo->setChecked(f.Read(key)); },
          [campo, key](SettingsFile &f) { f.Write(key, campo->isChecked()); });
}

void CamposDoArquivo::Numero(QSpinBox *campo, const IntKey &key)
{
    // QSpinBox limits what it is given to its range: in a box of 0 to 99 a stored 150 loads as 99,
    // and Grava then writes 99. The range must be set before Carrega.
    Outro([campo, key](const SettingsFile &f) { campo->setValue(f.Read(key)); },
          [campo, key](SettingsFile &f) { f.Write(key, campo->value()); });
}

namespace {

// A value that no button stands for changes nothing, so the buttons keep their earlier state.
void marca(const CamposDoArquivo::Opcoes &opcoes, const QString &valor)
{
    for (const auto &[botao, valorDoBotao] : opcoes)
        if (valorDoBotao == valor)
            botao->setChecked(true);
}

// The first checked button in list order wins. An empty result means that none is checked, and
// both forms of Escolha then leave the key unwritten.
QString marcada(const CamposDoArquivo::Opcoes &opcoes)
{
    for (const auto &[botao, valor] : opcoes)
        if (botao->isChecked())
            return valor;
    return {};
}

} // namespace

void CamposDoArquivo::Escolha(const Opcoes &opcoes, const TextKey &key)
{
    Outro([opcoes, key](const SettingsFile &f) { marca(opcoes, f.Read(key)); },
          [opcoes, key](SettingsFile &f) {
              const QString valor = marcada(opcoes);
              if (!valor.isEmpty())
                  f.Write(key, valor);
          });
}

void CamposDoArquivo::Escolha(const Opcoes &opcoes, const IntKey &key)
{
    // The number is compared as text, so a button for 2 must carry "2"; "02" would never match.
    Outro([opcoes, key](const SettingsFile &f) { marca(opcoes, QString::number(f.Read(key))); },
          [opcoes, key](SettingsFile &f) {
              const QString valor = marcada(opcoes);
              if (!valor.isEmpty())
                  f.Write(key, valor.toInt());
          });
}

void CamposDoArquivo::Outro(std::function<void(const SettingsFile &)> carrega,
                            std::function<void(SettingsFile &)> grava)
{
    m_campos.append({std::move(carrega), std::move(grava)});
}

void CamposDoArquivo::Carrega(const SettingsFile &arquivo) const
{
    for (const Campo &campo : m_campos)
        campo.carrega(arquivo);
}

void CamposDoArquivo::Grava(SettingsFile &arquivo) const
{
    for (const Campo &campo : m_campos)
        campo.grava(arquivo);
}
