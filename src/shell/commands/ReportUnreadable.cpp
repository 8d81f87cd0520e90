/*
 * Builds a message naming the subscriptions whose date or cost cannot be read and shows it through
 * Prompts. ReportUnreadable stops at an empty list and otherwise places the text from NamesList in
 * its message.
 */
#include "ReportUnreadable.h"

#include "Prompts.h"

#include <QCoreApplication>
#include <QStringList>

namespace {

constexpr std::size_t NamesInMessage = 10;

QString tr(const char* text)
{
    return QCoreApplication::translate("ReportUnreadable", text);
}

}  // namespace

QString NamesList(const SubscriptionBook::Names& names)
{
    QStringList shown;
    for (std::size_t i = 0; i < names.size() && i < NamesInMessage; ++i)
        shown.append(names[i].empty() ? tr("(no name)") : QString::fromStdString(names[i]));
    QString list = shown.join(QStringLiteral(", "));
    // Twelve names give the first ten joined by commas, then " and 2 more"; exactly ten get no
    // suffix.
    if (names.size() > NamesInMessage)
        list += tr(" and %1 more").arg(names.size() - NamesInMessage);
    return list;
}

void ReportUnreadable(Prompts& prompts, const SubscriptionBook::Names& names)
{
    if (names.empty())
        return;
    prompts.Message(tr("The date or cost of these subscriptions cannot be read, so they are left out of the "
                       "totals and their dates are not moved forward: %1.\n\n"
                       "Correct them with \"Edit Subscription\".")
                        .arg(NamesList(names)));
}
