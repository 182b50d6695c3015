// Edits of the project as a whole: its identity.
#include "document/DocumentCommand.h"
#include "model/SemObjs.h"

namespace {

// The identity set as a whole, as the properties dialog gives it: one step
// however many fields its OK changes.
class TIdentityCommand : public TDocumentCommand {
public:
    TIdentityCommand(TProjectDocument &Document, TProjectIdentity Old, TProjectIdentity New)
        : TDocumentCommand(Document), FOld(std::move(Old)), FNew(std::move(New))
    {
    }

protected:
    void Redo() override { Apply(FNew); }
    void Undo() override { Apply(FOld); }

private:
    void Apply(const TProjectIdentity &Value)
    {
        Project().SetIdentity(Value);
        IdentityChanged();
    }

    TProjectIdentity FOld, FNew;
};

} // namespace

void TProjectDocument::SetIdentity(const TProjectIdentity &Identity)
{
    if (Identity == FProject->Identity())
        return;
    Push(new TIdentityCommand(*this, FProject->Identity(), Identity),
         [] { return tr("изменение свойств проекта"); });
}
