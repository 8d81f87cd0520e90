#include "BookCommand.h"

BookCommand::BookCommand(const QString& text, Change apply, Change takeBack)
    : QUndoCommand(text), apply_(std::move(apply)), takeBack_(std::move(takeBack))
{
}
