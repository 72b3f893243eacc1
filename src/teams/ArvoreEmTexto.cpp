#include "teams/ArvoreEmTexto.h"

#include "core/helpers/AtomicFileWriter.h"
#include "core/services/MessageService.h"
#include "mainwindow/navigation/NavTreeModel.h"
#include "mainwindow/navigation/NavTreeNode.h"

void ArvoreEmTexto::ExpandeTudo(NavTreeModel &tree, NavTreeNode *node)
{
    tree.Expand(node);
    for (int i = 0; i < node->Count(); ++i)
        ExpandeTudo(tree, node->Item(i));
}

QString ArvoreEmTexto::Texto(const NavTreeNode *node)
{
    QString texto = QString(node->Level(), QLatin1Char('\t')) + node->Text() + QStringLiteral("\r\n");
    for (int i = 0; i < node->Count(); ++i)
        texto += Texto(node->Item(i));
    return texto;
}

// Plain text goes under a ".txt" name, never under a rich-text one.
bool ArvoreEmTexto::Grava(MessageService &messages, const QString &nomeProposto, const QString &texto)
{
    const QString caminho = messages.SaveFileName(QStringLiteral("Salvar como"), nomeProposto,
                                                  QStringLiteral("Texto (*.txt)"));
    if (caminho.isEmpty())
        return false;
    QString erro;
    if (AtomicFileWriter::WriteFile(caminho, texto.toUtf8(), &erro))
        return true;
    messages.ShowMessage(QStringLiteral("Não foi possível gravar o arquivo \"%1\": %2").arg(caminho, erro));
    return false;
}
