// Linked with one core library whole and the libraries it names: a call into a layer it does
// not link fails to link.
int main()
{
    return 0;
}
